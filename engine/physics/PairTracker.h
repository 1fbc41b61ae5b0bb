#pragma once
// Internal to engine/physics: the collider pairs that touch in each step, and how that changed
// since the step before, in a fixed order (by the creation serials of the two colliders).
#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

enum class TouchEvent { Enter, Stay, Exit };

struct TouchingPair {
  std::uint64_t first = 0, second = 0;  // creation serials, first < second
  int a = -1, b = -1;                   // collider records of first and second
  bool zone = false;                    // a trigger is involved
  bool sameKey(const TouchingPair& o) const { return first == o.first && second == o.second; }
  bool operator<(const TouchingPair& o) const { return first != o.first ? first < o.first : second < o.second; }
  bool operator==(const TouchingPair&) const = default;
};

class PairTracker {
 public:
  // A touch seen in this step (duplicates are fine).
  void add(std::uint64_t serialA, int recA, std::uint64_t serialB, int recB, bool zone) {
    if (serialA == serialB) return;
    if (serialB < serialA) {
      std::swap(serialA, serialB);
      std::swap(recA, recB);
    }
    current_.push_back(TouchingPair{serialA, serialB, recA, recB, zone});
  }

  // Ends the step: calls emit(touch, event) for every pair that began (Enter), goes on (Stay,
  // zone pairs only) or ended (Exit), in serial order. `alive(record, serial)` tells whether a
  // collider of an earlier step still exists; pairs of colliders that went are forgotten.
  template <class Alive, class Emit>
  void finish(Alive&& alive, Emit&& emit) {
    // Touches come in the library's order, which stays the same while nothing starts or stops
    // touching: then they are the pairs of the step before, already in order.
    if (current_ == seen_) {
      current_.assign(previous_.begin(), previous_.end());
    } else {
      seen_.assign(current_.begin(), current_.end());
      std::sort(current_.begin(), current_.end());
      current_.erase(std::unique(current_.begin(), current_.end(), [](const TouchingPair& x, const TouchingPair& y) { return x.sameKey(y); }),
                     current_.end());
    }
    auto was = previous_.begin();
    auto now = current_.begin();
    auto ended = [&](const TouchingPair& t) {
      if (alive(t.a, t.first) && alive(t.b, t.second)) emit(t, TouchEvent::Exit);
    };
    while (was != previous_.end() || now != current_.end()) {
      if (now == current_.end() || (was != previous_.end() && *was < *now)) {
        ended(*was++);
      } else if (was == previous_.end() || *now < *was) {
        emit(*now++, TouchEvent::Enter);
      } else {
        if (was->zone != now->zone) {
          ended(*was);
          emit(*now, TouchEvent::Enter);
        } else if (now->zone) {
          emit(*now, TouchEvent::Stay);
        }
        ++was;
        ++now;
      }
    }
    previous_.swap(current_);
    current_.clear();
  }

  std::size_t touching() const { return previous_.size(); }

 private:
  std::vector<TouchingPair> previous_, current_;
  std::vector<TouchingPair> seen_;  // the last touches that had to be put in order, as they came
};

}  // namespace eng
