#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/content/StringTable.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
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

// Lines of text broken to fit `width`, each with its own width.
struct Line {
  const char* begin;
  const char* end;
  float width;
};
std::vector<Line> wrapText(ImFont* font, float px, std::string_view text, float width) {
  std::vector<Line> lines;
  const char* s = text.data();
  const char* e = s + text.size();
  while (s <= e) {
    const char* nl = std::find(s, e, '\n');
    const char* p = s;
    do {
      const char* cut = width > 0 ? font->CalcWordWrapPositionA(px / font->FontSize, p, nl, width) : nl;
      if (cut == p && p < nl) ++cut;  // one glyph wider than the box: take it anyway
      const char* lineEnd = cut;
      while (lineEnd > p && (lineEnd[-1] == ' ')) --lineEnd;
      lines.push_back({p, lineEnd, font->CalcTextSizeA(px, 1e9f, 0, p, lineEnd).x});
      p = cut;
      while (p < nl && *p == ' ') ++p;
    } while (p < nl);
    if (nl == e) break;
    s = nl + 1;
  }
  return lines;
}

void drawText(ImDrawList& dl, ImFont* font, float px, ImVec2 box, TextAlign align, ImU32 col, std::string_view text,
              bool wrap) {
  if (!font || text.empty() || px <= 0) return;
  auto lines = wrapText(font, px, text, wrap ? box.x : 0);
  const float lineHeight = px * 1.15f;
  const float total = lineHeight * static_cast<float>(lines.size());
  int a = static_cast<int>(align);
  int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  float y = row == 0 ? 0 : row == 1 ? (box.y - total) * 0.5f : box.y - total;
  for (const Line& l : lines) {
    float x = column == 0 ? 0 : column == 1 ? (box.x - l.width) * 0.5f : box.x - l.width;
    dl.AddText(font, px, {x, y + (lineHeight - px) * 0.5f}, col, l.begin, l.end);
    y += lineHeight;
  }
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
    if (text->shadow.a > 0) {
      // The dark copy: drawn first, shifted on the screen (screen y runs up, the draw list's down).
      const int copyStart = dl.VtxBuffer.Size;
      drawText(dl, font, px, box, text->alignment, toU32(text->shadow), shown, true);
      const float k = hPx / lr.h;
      for (int i = copyStart; i < dl.VtxBuffer.Size; ++i) {
        dl.VtxBuffer[i].pos.x += text->shadowOffset.x * k;
        dl.VtxBuffer[i].pos.y -= text->shadowOffset.y * k;
      }
    }
    drawText(dl, font, px, box, text->alignment, toU32(text->color), shown, true);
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
      drawText(dl, fonts_->pick(px, false), px, box, TextAlign::UpperLeft, toU32(l->color), strings.shown(l->text), box.x > 0);
    }
    carry(dl, start, {1, 0, 0, 1, tl.x, tl.y});
  }
}

}  // namespace eng
