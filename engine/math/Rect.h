#pragma once
// Rect: an axis-aligned rectangle of the plane, by its min corner and size (screen pixels, a
// viewport's fractions, an interface element's local space).
#include "engine/math/Vec3.h"

namespace eng {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // min corner and size
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool operator==(const Rect&) const = default;
};

}  // namespace eng
