#pragma once
// Draws the UI with Dear ImGui draw lists: every active canvas of a scene in drawing order
// (images, fill images, slider bars, text labels; buttons through their images, darker while
// held down), and the drawGui labels (sorted by depth, lower depth on top). Every text shows what
// the string table gives for it (engine/content/StringTable.h). Each element is drawn
// in its own rect and then carried by its placement's rotation and scale onto the framebuffer.
#include <imgui.h>

#include "engine/math/Vec3.h"
#include "engine/ui/Gui.h"

namespace eng {

class UiFonts;
class UiSystem;
class UiRect;
class Input;
class StringTable;

// Where the game's screen (pixels, origin bottom-left) lies on the framebuffer ImGui draws on
// (pixels, origin top-left).
struct ScreenMapping {
  Vec2 screenSize{1080, 1920};
  float scale = 0.5f;  // framebuffer pixels per screen pixel
  Vec2 topLeft;        // the framebuffer pixel of the screen's top-left corner
  Vec2 fromScreen(Vec2 p) const { return {topLeft.x + p.x * scale, topLeft.y + (screenSize.y - p.y) * scale}; }
  Vec2 fromGui(Vec2 p) const { return {topLeft.x + p.x * scale, topLeft.y + p.y * scale}; }
};

class UiPainter {
 public:
  explicit UiPainter(const UiFonts& fonts) : fonts_(&fonts) {}
  // Texts show through the string table (the UI system's for the canvases).
  void paintCanvases(const UiSystem& ui, const Input& input, ImDrawList& dl, const ScreenMapping& map) const;
  void paintGui(const Gui& gui, const StringTable& strings, ImDrawList& dl, const ScreenMapping& map) const;
  void paintElement(const UiRect& rect, const Input* input, const StringTable& strings, ImDrawList& dl,
                    const ScreenMapping& map) const;

 private:
  const UiFonts* fonts_;
};

}  // namespace eng
