#pragma once
// Rect: an axis-aligned rectangle of the plane, by its min corner and size (screen pixels, a
// viewport's fractions, an interface element's local space); Insets: margins inside one.
#include "engine/math/Vec3.h"

namespace eng {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // min corner and size
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool operator==(const Rect&) const = default;
};

// How far in from each edge of a rect another keeps (a screen's safe area: the notch, the
// rounded corners and the home bar keep buttons and text that far in), in the rect's units.
struct Insets {
  float left = 0, right = 0, bottom = 0, top = 0;
  bool operator==(const Insets&) const = default;
  // The rect inside these insets (never of negative size).
  Rect inside(const Rect& r) const {
    const float w = r.w - left - right, h = r.h - bottom - top;
    return {r.x + left, r.y + bottom, w > 0 ? w : 0, h > 0 ? h : 0};
  }
};

}  // namespace eng
