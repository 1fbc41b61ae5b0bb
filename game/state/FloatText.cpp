#include "game/state/FloatText.h"

#include <charconv>

namespace game {

std::string shortestText(float value) {
  char buf[32];
  auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

}  // namespace game
