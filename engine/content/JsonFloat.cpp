#include "engine/content/JsonFloat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace eng {

nlohmann::json jsonFloat(float f) {
  if (!std::isfinite(f)) return nullptr;
  if (f == static_cast<float>(static_cast<long long>(f)) && std::abs(f) < 1e15f) return static_cast<long long>(f);
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::strtod(std::string(buf, r.ptr).c_str(), nullptr);
}

}  // namespace eng
