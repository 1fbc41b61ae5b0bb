/*
 * Draws named pictures into an ImGui draw list, from coordinates that are fractions of a box whose
 * top-left corner is (0, 0) and whose y grows downwards. drawShape compares the name branch by
 * branch and builds each picture from a few overlapping primitives, while drawFilledShape draws
 * just the part that an amount covers. No position is taken, so the output always starts at the
 * origin. The path helpers use the draw list's shared path and leave it empty when they finish.
 */
#include "engine/ui/UiShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

ImVec2 at(ImVec2 size, float fx, float fy) { return {size.x * fx, size.y * fy}; }

void ellipse(ImDrawList& dl, ImVec2 c, float rx, float ry, ImU32 col) {
  // The number of sides follows the larger radius: 100 gives 60 sides, 20 is raised to 16 and 200
  // is held at 96.
  const int n = std::clamp(static_cast<int>(std::max(rx, ry) * 0.6f), 16, 96);
  dl.PathClear();
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    dl.PathLineTo({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  dl.PathFillConvex(col);
}

void roundedBox(ImDrawList& dl, ImVec2 a, ImVec2 b, float radius, ImU32 col) {
  // Limits the radius to half the shorter side, so the corners cannot overlap: a 40x10 box asked
  // for 8 gets 5.
  float r = std::min({radius, (b.x - a.x) * 0.5f, (b.y - a.y) * 0.5f});
  if (b.x - a.x <= 0 || b.y - a.y <= 0) return;
  dl.AddRectFilled(a, b, col, std::max(r, 0.0f), ImDrawFlags_RoundCornersAll);
}

// A bar from p to q of the given thickness.
void bar(ImDrawList& dl, ImVec2 p, ImVec2 q, float thickness, ImU32 col) {
  ImVec2 d{q.x - p.x, q.y - p.y};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // A bar without length has no direction, and the next step would divide by zero.
  if (len <= 0) return;
  // Half the thickness, at right angles to the bar: from (0, 0) to (10, 0) with thickness 4 this
  // is (0, 2), giving edges at y = 2 and y = -2.
  ImVec2 n{-d.y / len * thickness * 0.5f, d.x / len * thickness * 0.5f};
  dl.AddQuadFilled({p.x + n.x, p.y + n.y}, {q.x + n.x, q.y + n.y}, {q.x - n.x, q.y - n.y}, {p.x - n.x, p.y - n.y}, col);
}

// Scales the colour channels and keeps alpha, so a translucent colour stays equally translucent.
ImU32 darker(ImU32 c, float f) {
  ImVec4 v = ImGui::ColorConvertU32ToFloat4(c);
  return ImGui::ColorConvertFloat4ToU32({v.x * f, v.y * f, v.z * f, v.w});
}
}  // namespace

// drawShape does not read this list: a new picture needs a name here and a branch there, and a
// name without a branch draws as a rect.
const std::vector<const char*>& shapeNames() {
  static const std::vector<const char*> names = {"rect",  "rounded", "panel", "circle", "ring", "frame",
                                                 "arrow", "triangle", "hand", "cross", "plus", "heart",
                                                 "coin",  "star",    "play", "pause",  "check"};
  return names;
}

void drawShape(ImDrawList& dl, std::string_view shape, ImVec2 s, ImU32 col) {
  // Strokes and radii are taken from the shorter side, so they keep their proportions when the box
  // is stretched.
  const float m = std::min(s.x, s.y);
  const ImVec2 c = at(s, 0.5f, 0.5f);
  if (shape == "rounded") {
    roundedBox(dl, {0, 0}, s, m * 0.3f, col);
  } else if (shape == "panel") {
    roundedBox(dl, {0, 0}, s, m * 0.12f, col);
  } else if (shape == "check") {
    // A tick: a short stroke down to the bottom left third, a long one up to the top right.
    const float t = m * 0.18f;
    bar(dl, at(s, 0.1f, 0.52f), at(s, 0.4f, 0.82f), t, col);
    bar(dl, at(s, 0.4f, 0.82f), at(s, 0.92f, 0.18f), t, col);
    // The bars have square ends; this disc, as wide as the stroke, rounds the corner where they
    // meet.
    ellipse(dl, at(s, 0.4f, 0.82f), t * 0.5f, t * 0.5f, col);
  } else if (shape == "circle") {
    ellipse(dl, c, s.x * 0.5f, s.y * 0.5f, col);
  } else if (shape == "frame") {
    float t = std::max(1.0f, m * 0.04f);
    // The stroke is centred on its path, so insetting by half of it keeps the border inside the
    // box: a 100x50 box has a stroke of 2 and an inset of 1.
    dl.AddRect({t * 0.5f, t * 0.5f}, {s.x - t * 0.5f, s.y - t * 0.5f}, col, m * 0.04f, ImDrawFlags_RoundCornersAll, t);
  } else if (shape == "ring") {
    // With half the stroke added, the outer edge reaches 0.48 of the shorter side and stays in the
    // box.
    dl.AddCircle(c, m * 0.42f, col, 0, m * 0.12f);
  } else if (shape == "arrow") {
    dl.AddTriangleFilled(at(s, 0.5f, 0), at(s, 1, 0.5f), at(s, 0, 0.5f), col);
    // The shaft starts at 0.45, above the head's base at 0.5, so no gap shows between them.
    dl.AddRectFilled(at(s, 0.3f, 0.45f), at(s, 0.7f, 1), col);
  } else if (shape == "triangle") {
    dl.AddTriangleFilled(at(s, 0.5f, 0), at(s, 1, 1), at(s, 0, 1), col);
  } else if (shape == "play") {
    dl.AddTriangleFilled(at(s, 0.15f, 0), at(s, 0.95f, 0.5f), at(s, 0.15f, 1), col);
  } else if (shape == "pause") {
    roundedBox(dl, at(s, 0.15f, 0.05f), at(s, 0.4f, 0.95f), m * 0.06f, col);
    roundedBox(dl, at(s, 0.6f, 0.05f), at(s, 0.85f, 0.95f), m * 0.06f, col);
  } else if (shape == "hand") {
    // A pointing hand: palm, the raised index finger, three folded fingers and the thumb.
    roundedBox(dl, at(s, 0.38f, 0.02f), at(s, 0.58f, 0.62f), m * 0.1f, col);  // index finger
    roundedBox(dl, at(s, 0.25f, 0.45f), at(s, 0.85f, 0.98f), m * 0.16f, col); // palm
    for (float x : {0.58f, 0.71f}) roundedBox(dl, at(s, x, 0.38f), at(s, x + 0.14f, 0.62f), m * 0.07f, col);
    bar(dl, at(s, 0.3f, 0.72f), at(s, 0.1f, 0.5f), m * 0.16f, col);            // thumb
    ellipse(dl, at(s, 0.1f, 0.5f), m * 0.08f, m * 0.08f, col);
  } else if (shape == "cross") {
    bar(dl, at(s, 0.12f, 0.12f), at(s, 0.88f, 0.88f), m * 0.2f, col);
    bar(dl, at(s, 0.88f, 0.12f), at(s, 0.12f, 0.88f), m * 0.2f, col);
  } else if (shape == "plus") {
    dl.AddRectFilled(at(s, 0.4f, 0.08f), at(s, 0.6f, 0.92f), col);
    dl.AddRectFilled(at(s, 0.08f, 0.4f), at(s, 0.92f, 0.6f), col);
  } else if (shape == "heart") {
    ellipse(dl, at(s, 0.3f, 0.32f), s.x * 0.26f, s.y * 0.26f, col);
    ellipse(dl, at(s, 0.7f, 0.32f), s.x * 0.26f, s.y * 0.26f, col);
    dl.AddTriangleFilled(at(s, 0.06f, 0.42f), at(s, 0.94f, 0.42f), at(s, 0.5f, 0.95f), col);
  } else if (shape == "coin") {
    // The darker disc goes first; the smaller one covers its middle and leaves a rim.
    ellipse(dl, c, s.x * 0.5f, s.y * 0.5f, darker(col, 0.75f));
    ellipse(dl, c, s.x * 0.38f, s.y * 0.38f, col);
  } else if (shape == "star") {
    ImVec2 p[10];
    for (int i = 0; i < 10; ++i) {
      float r = (i % 2 == 0) ? 0.5f : 0.2f;
      // Starts at the top and steps 36 degrees, with even points on the outer radius and odd ones
      // on the inner.
      float a = -kPi / 2 + kPi * static_cast<float>(i) / 5;
      p[i] = {c.x + s.x * r * std::cos(a), c.y + s.y * r * std::sin(a)};
    }
    // A star is not convex, so it is filled as triangles around its centre; the modulo joins the
    // last point to the first.
    for (int i = 0; i < 10; ++i) dl.AddTriangleFilled(c, p[i], p[(i + 1) % 10], col);
  } else {
    dl.AddRectFilled({0, 0}, s, col);
  }
}

void drawFilledShape(ImDrawList& dl, std::string_view shape, ImVec2 s, ImU32 col, float amount, bool vertical) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  const float m = std::min(s.x, s.y);
  if (shape == "circle") {
    // A pie slice, clockwise from the top.
    ImVec2 c = at(s, 0.5f, 0.5f);
    // Steps in proportion to the slice: a quarter gets 16, and a tiny one still gets 2.
    const int n = std::max(2, static_cast<int>(64 * amount));
    dl.PathClear();
    dl.PathLineTo(c);
    for (int i = 0; i <= n; ++i) {
      float a = -kPi / 2 + 2 * kPi * amount * static_cast<float>(i) / static_cast<float>(n);
      dl.PathLineTo({c.x + s.x * 0.5f * std::cos(a), c.y + s.y * 0.5f * std::sin(a)});
    }
    if (amount < 0.5f) dl.PathFillConvex(col);
    else {
      // A slice of more than half a circle is not convex: fill it as a fan.
      ImVector<ImVec2> path = dl._Path;
      // The points were copied first; clearing keeps them out of whatever path is built next.
      dl.PathClear();
      for (int i = 1; i + 1 < path.Size; ++i) dl.AddTriangleFilled(path[0], path[i], path[i + 1], col);
    }
    return;
  }
  ImVec2 a{0, 0}, b = s;
  // Since y grows downwards, filling from the bottom lowers the top edge: 0.25 of a height of 100
  // covers y from 75 to 100.
  if (vertical) a.y = s.y * (1 - amount);
  else b.x = s.x * amount;
  // The radius comes from the whole box, and roundedBox reduces it while the fill is narrow: in a
  // 100x20 box it is 6, but at 5% the fill is 5 wide and gets 2.5.
  if (shape == "rect") dl.AddRectFilled(a, b, col);
  else roundedBox(dl, a, b, m * 0.3f, col);
}

}  // namespace eng
