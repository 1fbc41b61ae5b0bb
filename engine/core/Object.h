#pragma once
// Everything a Ref can point at (scene objects, placements, engine parts, behaviours) is an Object:
// it holds a slot in its world's HandleTable, whose generation is bumped when the object goes.
#include <cstdint>
#include <vector>

namespace eng {

class Object;

class HandleTable {
 public:
  struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
  };

  Handle add(Object* object);
  void remove(Handle h);
  Object* lookup(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.generation == generation ? s.object : nullptr;
  }
  std::size_t liveCount() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

class Object {
 public:
  Object() = default;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Called once by whoever creates the object (its scene); until then Refs to it cannot be made.
  void registerIn(HandleTable& table);
  HandleTable* handleTable() const { return table_; }
  HandleTable::Handle handle() const { return handle_; }

 protected:
  // A copy is a new object: it has no handle until it is registered.
  Object(const Object&) {}

 private:
  HandleTable* table_ = nullptr;
  HandleTable::Handle handle_{};
};

}  // namespace eng
