/*
 * Backs weak references with reusable slots: registering an object hands out an index and a
 * generation, and its destructor raises that generation, so an old handle looks up as null even
 * once the slot holds another object.
 */
#include "engine/core/Object.h"

namespace eng {

HandleTable::Handle HandleTable::add(Object* object) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].object = object;
  return {index, slots_[index].generation};
}

void HandleTable::remove(Handle h) {
  // A stale or repeated removal stops here, so an index cannot enter the free list twice.
  if (h.index >= slots_.size() || slots_[h.index].generation != h.generation) return;
  Slot& s = slots_[h.index];
  s.object = nullptr;
  ++s.generation;
  if (s.generation == 0) s.generation = 1;  // 0 never names a live object
  free_.push_back(h.index);
}

Object::~Object() {
  if (table_) table_->remove(handle_);
}

void Object::registerIn(HandleTable& table) {
  if (table_) return;
  table_ = &table;
  handle_ = table.add(this);
}

}  // namespace eng
