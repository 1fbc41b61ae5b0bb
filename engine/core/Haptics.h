#pragma once
// Haptics: the short vibrations the game asks of the device (a hit, the castle struck). Behaviours
// ask through the world's shared Haptics (`world().shared<eng::Haptics>().pulse(30)`); the front
// end that can vibrate (the browser's, navigator.vibrate) takes what a frame asked for once, the
// longest pulse standing for all of them, and the others let it go. Each pulse is also logged
// ("vibrate" events), so headless runs show them.
#include <algorithm>
#include <cstdint>
#include <utility>

namespace eng {

class Haptics {
 public:
  void pulse(int milliseconds) {
    pending_ = std::max(pending_, milliseconds);
    ++count_;
  }
  // The pulse asked for since the last call (0: none), and no more.
  int take() { return std::exchange(pending_, 0); }
  // Every pulse asked for since the world was made.
  std::uint64_t count() const { return count_; }

 private:
  int pending_ = 0;
  std::uint64_t count_ = 0;
};

}  // namespace eng
