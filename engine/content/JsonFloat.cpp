/*
 * Writes non-finite floats as null, whole ones below 1e15 in size as integers, and others through
 * their shortest text.
 */
#include "engine/content/JsonFloat.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/NumberText.h"

namespace eng {

nlohmann::json jsonFloat(float f) {
  if (!std::isfinite(f)) return nullptr;
  if (f == static_cast<float>(static_cast<long long>(f)) && std::abs(f) < 1e15f) return static_cast<long long>(f);
  return std::strtod(shortestText(f).c_str(), nullptr);
}

}  // namespace eng
