#pragma once
// Where the lines of a text go in its box: broken at spaces to fit the box's width (and at
// newlines), each line placed by the alignment; one line height is 1.15 times the font's size.
// The painter draws the lines where this puts them, and the scene dump reports the rect the
// letters take (TextMeasure), so both agree on where a text is.
#include <imgui.h>

#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/UiRect.h"

namespace eng {

struct TextLine {
  const char* begin;
  const char* end;
  ImVec2 at;    // the line's top-left in the box (pixels, y down)
  float width;  // its width in pixels
};

struct TextBlock {
  std::vector<TextLine> lines;
  // The rect the lines take in the box (pixels, y down: x, y the top-left), from the first
  // line's letters' top to the last line's bottom; empty for an empty text.
  Rect ink;
  // Whether a word wider than the box had to be broken between two of its letters.
  bool brokeWord = false;
};

inline constexpr float kLineHeight = 1.15f;

// The lines of `text` at `px` pixels in a box of `box` pixels, wrapped to its width when `wrap`.
TextBlock layoutText(ImFont* font, float px, std::string_view text, ImVec2 box, TextAlign align, bool wrap);

}  // namespace eng
