#include "game/state/FloatText.h"

#include <charconv>

namespace game {

std::string shortestText(float value) {
  char buf[64];  // the largest float has 39 digits before the point
  auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return std::string(buf, result.ptr);
}

}  // namespace game
