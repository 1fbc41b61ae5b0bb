/*
 * Holds a colour as four plain floats that are stored as given, without clamping, and compared
 * exactly.
 */
#pragma once
// Linear RGBA colour, components 0..1.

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

}  // namespace eng
