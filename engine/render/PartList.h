#pragma once
// The active parts of one kind that a scene system draws or steps: added when their object
// becomes active, taken out (in constant time) when it becomes inactive or goes. Each part
// keeps its place in the list in `listSlot`.
#include <cstddef>
#include <limits>
#include <vector>

namespace eng {

constexpr std::size_t kNotListed = std::numeric_limits<std::size_t>::max();

template <class T>
class PartList {
 public:
  void set(T& part, bool active) {
    if (active == (part.listSlot != kNotListed)) return;
    if (active) {
      part.listSlot = items_.size();
      items_.push_back(&part);
      return;
    }
    T* last = items_.back();
    items_[part.listSlot] = last;
    last->listSlot = part.listSlot;
    items_.pop_back();
    part.listSlot = kNotListed;
  }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace eng
