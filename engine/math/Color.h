#pragma once
// Linear RGBA colour, components 0..1; written as scene files write colours, "#rrggbbaa".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace eng {

struct ColorRGBA {
  // A default-constructed colour is opaque white.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr ColorRGBA() = default;
  constexpr ColorRGBA(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr ColorRGBA white() { return {1, 1, 1, 1}; }
  static constexpr ColorRGBA black() { return {0, 0, 0, 1}; }
  static constexpr ColorRGBA clear() { return {0, 0, 0, 0}; }
  constexpr bool operator==(const ColorRGBA&) const = default;
};

// "#rrggbbaa", as scene files write colours.
inline std::string colorText(ColorRGBA c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char text[10];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

}  // namespace eng
