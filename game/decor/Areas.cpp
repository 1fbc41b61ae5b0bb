/*
 * Turns stored numbers and marker names into checked area numbers, or nothing.
 */
#include "game/decor/Areas.h"

#include <cmath>

namespace game::area {

std::optional<int> areaOf(float value) {
  // The negated comparison also rejects NaN; 8 passes, 2.5 and 9 do not.
  if (!(value >= 0) || value > static_cast<float>(kAreas.size() - 1) || std::floor(value) != value) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<int> markerNumber(std::string_view name) {
  for (std::size_t i = 0; i < kMarkers.size(); ++i)
    if (name == kMarkers[i]) return static_cast<int>(i + 1);
  return std::nullopt;
}

}  // namespace game::area
