#pragma once
// Ref<T>: a weak handle to a scene object, placement, engine part or behaviour.
// `if (ref)` tests presence; using an absent ref throws MissingReference, which the hook
// dispatcher turns into one logged error while the frame goes on.
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"

namespace eng {

class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const char* field)
      : std::runtime_error(std::string("missing reference: ") + (field ? field : "(unnamed)")),
        field_(field ? field : "") {}
  const std::string& field() const { return field_; }

 private:
  std::string field_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { reset(p); }
  Ref(T& p) { reset(&p); }
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& o) : table_(o.table_), index_(o.index_), generation_(o.generation_), field_(o.field_) {}

  void reset(T* p) {
    if (p && p->handleTable()) {
      table_ = p->handleTable();
      index_ = p->handle().index;
      generation_ = p->handle().generation;
    } else {
      table_ = nullptr;
      index_ = generation_ = 0;
    }
  }

  // The object, or nullptr once it has been removed.
  T* get() const {
    if (!table_) return nullptr;
    return static_cast<T*>(table_->lookup(index_, generation_));
  }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return require(); }
  T* operator->() const { return &require(); }
  T& require() const {
    T* p = get();
    if (!p) throw MissingReference(field_);
    return *p;
  }

  bool operator==(const Ref& o) const {
    return table_ == o.table_ && index_ == o.index_ && generation_ == o.generation_;
  }
  bool operator==(const T* p) const { return get() == p; }

  // The scene field this ref was loaded into, named in the error when it is missing.
  const char* fieldName() const { return field_; }
  void setFieldName(const char* name) { field_ = name; }

 private:
  template <class U>
  friend class Ref;
  HandleTable* table_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
  const char* field_ = nullptr;
};

}  // namespace eng
