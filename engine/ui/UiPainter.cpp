#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/content/StringTable.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiShapes.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

ImU32 toU32(ColorRGBA c) {
  auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

ColorRGBA scaled(ColorRGBA c, float f, float alpha = 1) { return {c.r * f, c.g * f, c.b * f, c.a * alpha}; }

// The affine map from a box drawn at the origin (pixels, y down) to the framebuffer.
struct Affine {
  float a, b, c, d, tx, ty;  // x' = a x + c y + tx, y' = b x + d y + ty
  ImVec2 apply(ImVec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

// Moves the vertices added since `start` through the map.
void carry(ImDrawList& dl, int start, const Affine& m) {
  for (int i = start; i < dl.VtxBuffer.Size; ++i) dl.VtxBuffer[i].pos = m.apply(dl.VtxBuffer[i].pos);
}

// The lines of a laid-out text, moved by (dx, dy) pixels.
void drawBlock(ImDrawList& dl, ImFont* font, float px, const TextBlock& block, ImU32 col, float dx = 0, float dy = 0) {
  for (const TextLine& l : block.lines) dl.AddText(font, px, {l.at.x + dx, l.at.y + dy}, col, l.begin, l.end);
}
}  // namespace

void UiPainter::paintElement(const UiRect& r, const Input* input, const StringTable& strings, ImDrawList& dl,
                             const ScreenMapping& map) const {
  const SceneObject& o = r.object();
  const Placement& pl = o.placement();
  Rect lr = r.localRect();
  if (lr.w <= 0 || lr.h <= 0) return;
  // The element's corners on the framebuffer: top-left, top-right and bottom-left of its rect.
  auto fb = [&](float x, float y) {
    Vec3 s = pl.transformPoint({x, y, 0});
    return map.fromScreen({s.x, s.y});
  };
  Vec2 tl = fb(lr.x, lr.y + lr.h), tr = fb(lr.x + lr.w, lr.y + lr.h), bl = fb(lr.x, lr.y);
  Vec2 ex = tr - tl, ey = bl - tl;
  float wPx = std::sqrt(ex.x * ex.x + ex.y * ex.y), hPx = std::sqrt(ey.x * ey.x + ey.y * ey.y);
  if (wPx < 0.5f || hPx < 0.5f) return;
  // Draw at the element's size on the framebuffer (so text and edges are crisp), then turn it.
  ImVec2 box{wPx, hPx};
  Affine m{ex.x / wPx, ex.y / wPx, ey.x / hPx, ey.y / hPx, tl.x, tl.y};
  const int start = dl.VtxBuffer.Size;

  bool held = false;
  const Button* button = o.part<Button>();
  if (button && input && input->mouseButton(0) && r.containsScreenPoint(input->mousePosition())) held = true;
  auto tint = [&](ColorRGBA c) {
    if (button && !button->interactable) return scaled(c, 0.78f, 0.5f);
    return held ? scaled(c, 0.8f) : c;
  };

  if (const auto* img = o.part<Image>()) drawShape(dl, img->shape, box, toU32(tint(img->color)));
  if (const auto* fill = o.part<FillImage>()) {
    if (fill->background.a > 0) drawShape(dl, fill->shape, box, toU32(fill->background));
    drawFilledShape(dl, fill->shape, box, toU32(tint(fill->color)), fill->fillAmount, fill->vertical);
  }
  if (const auto* slider = o.part<SliderBar>()) {
    drawShape(dl, "rounded", box, toU32(slider->background));
    drawFilledShape(dl, "rounded", box, toU32(slider->fill), slider->normalized(), false);
  }
  if (const auto* text = o.part<TextLabel>()) {
    const std::string shown = strings.shown(text->text);
    float px = text->fontSize * hPx / lr.h;
    ImFont* font = fonts_->pick(px, text->bold);
    const float k = hPx / lr.h;
    const TextBlock block = layoutText(font, px, shown, box, text->alignment, true);
    // The dark copy first, shifted on the screen (screen y runs up, the draw list's down).
    if (text->shadow.a > 0)
      drawBlock(dl, font, px, block, toU32(text->shadow), text->shadowOffset.x * k, -text->shadowOffset.y * k);
    if (text->outline.a > 0 && text->outlineWidth > 0) {
      // The rim: the text in the outline's colour eight times round its place.
      const float w = std::max(1.0f, text->outlineWidth * k);
      const float d = w * 0.7071f;
      const ImVec2 round[] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
      for (const ImVec2 by : round) drawBlock(dl, font, px, block, toU32(text->outline), by.x, by.y);
    }
    drawBlock(dl, font, px, block, toU32(text->color));
  }
  carry(dl, start, m);
}

void UiPainter::paintCanvases(const UiSystem& ui, const Input& input, ImDrawList& dl, const ScreenMapping& map) const {
  for (const auto& layer : ui.drawOrder())
    for (const UiRect* r : layer.elements) paintElement(*r, &input, ui.strings(), dl, map);
}

void UiPainter::paintGui(const Gui& gui, const StringTable& strings, ImDrawList& dl, const ScreenMapping& map) const {
  std::vector<const Gui::Label*> order;
  for (const auto& l : gui.labels()) order.push_back(&l);
  // Higher depths first, so that lower depths end on top; equal depths in call order.
  std::stable_sort(order.begin(), order.end(), [](const Gui::Label* a, const Gui::Label* b) { return a->depth > b->depth; });
  for (const Gui::Label* l : order) {
    Vec2 tl = map.fromGui({l->rect.x, l->rect.y});
    ImVec2 box{l->rect.w * map.scale, l->rect.h * map.scale};
    float px = l->fontSize * map.scale;
    const int start = dl.VtxBuffer.Size;
    if (l->picture) {
      if (box.x >= 0.5f && box.y >= 0.5f) drawShape(dl, l->picture.shape, box, toU32(l->picture.color));
    } else {
      ImFont* font = fonts_->pick(px, false);
      drawBlock(dl, font, px, layoutText(font, px, strings.shown(l->text), box, TextAlign::UpperLeft, box.x > 0), toU32(l->color));
    }
    carry(dl, start, {1, 0, 0, 1, tl.x, tl.y});
  }
}

}  // namespace eng
