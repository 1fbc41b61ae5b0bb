#pragma once
// The fonts text is drawn with: DejaVu Sans (from fonts-dejavu-core), regular and bold, baked
// into Dear ImGui's font atlas at a few pixel sizes with the Latin and Cyrillic letters, and
// picked by the size a text is drawn at. Without the font files ImGui's own font is used (Latin
// only) and a warning says so.
#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace eng {

class Log;

class UiFonts {
 public:
  // Adds the fonts to the atlas; the atlas is built by the GL backend afterwards.
  UiFonts(ImFontAtlas& atlas, Log& log);
  // The baked font that best draws text at this size in pixels.
  ImFont* pick(float pixelSize, bool bold) const;
  bool hasCyrillic() const { return hasCyrillic_; }

 private:
  struct Baked {
    float size;
    bool bold;
    ImFont* font;
  };
  std::vector<Baked> fonts_;
  bool hasCyrillic_ = false;
};

// The glyph ranges baked: Latin with its supplement, Cyrillic, common punctuation and signs.
const unsigned short* uiGlyphRanges();

}  // namespace eng
