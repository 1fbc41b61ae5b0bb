/*
 * Breaks a text into lines and places them in a box. layoutText has wrapText cut the text at
 * newlines and at the wrap width, then positions the lines by the alignment and gathers the rect
 * they cover. The lines are pointers into the caller's text, which must outlive the block.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cctype>

namespace eng {
namespace {

struct Broken {
  const char* begin;
  const char* end;
  float width;
};

// Bytes above 0x7F count as letters, so a cut between two Cyrillic letters sets brokeWord too. The
// cast keeps negative values from isalnum.
bool letter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80); }

std::vector<Broken> wrapText(ImFont* font, float px, std::string_view text, float width, bool& brokeWord) {
  std::vector<Broken> lines;
  const char* s = text.data();
  const char* e = s + text.size();
  while (s <= e) {
    const char* nl = std::find(s, e, '\n');
    const char* p = s;
    do {
      const char* cut = width > 0 ? font->CalcWordWrapPositionA(px / font->FontSize, p, nl, width) : nl;
      if (cut == p && p < nl) ++cut;  // one glyph wider than the box: take it anyway
      if (cut > p && cut < nl && letter(cut[-1]) && letter(*cut)) brokeWord = true;
      // Trailing spaces stay out of the width, or centred and right-aligned lines would sit too
      // far left.
      const char* lineEnd = cut;
      while (lineEnd > p && (lineEnd[-1] == ' ')) --lineEnd;
      lines.push_back({p, lineEnd, font->CalcTextSizeA(px, 1e9f, 0, p, lineEnd).x});
      p = cut;
      while (p < nl && *p == ' ') ++p;
    } while (p < nl);
    // A newline at the very end does not stop here, so it adds an empty last line.
    if (nl == e) break;
    s = nl + 1;
  }
  return lines;
}

}  // namespace

TextBlock layoutText(ImFont* font, float px, std::string_view text, ImVec2 box, TextAlign align, bool wrap) {
  TextBlock block;
  if (!font || text.empty() || px <= 0) return block;
  const auto lines = wrapText(font, px, text, wrap ? box.x : 0, block.brokeWord);
  const float lineHeight = px * kLineHeight;
  const float total = lineHeight * static_cast<float>(lines.size());
  const int a = static_cast<int>(align);
  // Relies on TextAlign's values running row by row: 7 gives column 1, row 2, lower centre.
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  float y = row == 0 ? 0 : row == 1 ? (box.y - total) * 0.5f : box.y - total;
  float left = 1e9f, right = -1e9f;
  const float top = y + (lineHeight - px) * 0.5f;
  for (const Broken& l : lines) {
    const float x = column == 0 ? 0 : column == 1 ? (box.x - l.width) * 0.5f : box.x - l.width;
    block.lines.push_back({l.begin, l.end, {x, y + (lineHeight - px) * 0.5f}, l.width});
    if (l.end > l.begin) {
      left = std::min(left, x);
      right = std::max(right, x + l.width);
    }
    y += lineHeight;
  }
  // Two lines at px 20 are 23 apart, so the ink is 23 + 20 = 43 high.
  if (right > left) block.ink = {left, top, right - left, block.lines.back().at.y + px - top};
  return block;
}

}  // namespace eng
