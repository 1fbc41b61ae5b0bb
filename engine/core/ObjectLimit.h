#pragma once
// A running scene holds at most kMaxLiveObjects objects (templates included): past that, what
// would make more (a spawner copying itself, a copy that fans out) is refused with this error,
// which the hook that asked for it logs once per scene run, the scene going on as it is.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace eng {

inline constexpr std::size_t kMaxLiveObjects = 100000;

class ObjectLimitReached : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace eng
