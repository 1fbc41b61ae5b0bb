/*
 * Lays a label out with fonts baked on first use, then turns the rect of its lines from y down in
 * the box to y up on the screen.
 */
#include "engine/ui/TextMeasure.h"

#include <imgui.h>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiRect.h"

namespace eng {

TextMeasure::TextMeasure() = default;
TextMeasure::~TextMeasure() = default;

TextMeasure::Ink TextMeasure::ink(const TextLabel& label, std::string_view shown, const Rect& box, float px, Log& log) {
  if (!fonts_) {
    atlas_ = std::make_unique<ImFontAtlas>();
    fonts_ = std::make_unique<UiFonts>(*atlas_, log);
    atlas_->Build();
  }
  const TextBlock block =
      layoutText(fonts_->pick(px, label.bold), px, shown, {box.w, box.h}, label.alignment, true);
  if (block.ink.w <= 0) return {};
  // With box.y 100, box.h 50 and ink 20 high at y 10, the bottom edge is 100 + 50 - 30 = 120.
  return {{box.x + block.ink.x, box.y + box.h - (block.ink.y + block.ink.h), block.ink.w, block.ink.h}, block.brokeWord};
}

}  // namespace eng
