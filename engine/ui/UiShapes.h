#pragma once
// The built-in pictures of Image parts, drawn with Dear ImGui draw-list shapes into a box of
// the given size (pixels, origin top-left): "rect", "rounded", "panel" (a card: a rect with small
// round corners), "circle", "ring", "frame" (a rect's border, around a minimap), "arrow" (points
// up), "triangle", "hand" (a pointing hand), "cross", "plus", "heart", "coin", "star", "play",
// "pause", "check" (a tick). An unknown name draws a rect.
#include <string_view>
#include <vector>

#include <imgui.h>

namespace eng {

void drawShape(ImDrawList& dl, std::string_view shape, ImVec2 size, ImU32 color);
// A shape filled up to `amount` (0..1): from the left (or from the bottom when vertical); a
// circle fills clockwise from the top.
void drawFilledShape(ImDrawList& dl, std::string_view shape, ImVec2 size, ImU32 color, float amount, bool vertical);
const std::vector<const char*>& shapeNames();

}  // namespace eng
