#pragma once
// Fitting the game's screen into a window: the largest rect of the screen's shape that fits,
// centred, with bars on the other sides; and window points back to normalised screen points.
#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"

namespace eng {

// The screen's area on a framebuffer of the given size, pixels from the bottom-left, whole pixels.
inline Rect letterbox(Vec2 framebuffer, Vec2 screen) {
  if (screen.x <= 0 || screen.y <= 0 || framebuffer.x <= 0 || framebuffer.y <= 0) return {0, 0, framebuffer.x, framebuffer.y};
  float s = std::min(framebuffer.x / screen.x, framebuffer.y / screen.y);
  float w = std::max(1.0f, std::round(screen.x * s)), h = std::max(1.0f, std::round(screen.y * s));
  return {std::floor((framebuffer.x - w) / 2), std::floor((framebuffer.y - h) / 2), w, h};
}

// A framebuffer pixel counted from the top-left (as windows report them) as a point of the
// screen, 0..1 from its bottom-left, clamped to the screen.
inline Vec2 normalisedScreenPoint(Vec2 pixelFromTopLeft, Vec2 framebuffer, const Rect& box) {
  float x = (pixelFromTopLeft.x - box.x) / box.w;
  float y = ((framebuffer.y - pixelFromTopLeft.y) - box.y) / box.h;
  return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

// The other way: a normalised screen point as a framebuffer pixel from the top-left.
inline Vec2 screenPointPixel(Vec2 normalised, Vec2 framebuffer, const Rect& box) {
  return {box.x + normalised.x * box.w, framebuffer.y - (box.y + normalised.y * box.h)};
}

}  // namespace eng
