#pragma once
// Where a text's letters go on the screen, without a window: the fonts the painter draws with,
// baked on the first measure into an atlas of its own (a few tens of milliseconds, only in runs
// that ask, such as a scene dump). One per world (World::shared).
#include <memory>
#include <string_view>

#include "engine/math/Rect.h"

struct ImFontAtlas;

namespace eng {

class Log;
class TextLabel;
class UiFonts;

class TextMeasure {
 public:
  TextMeasure();
  ~TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  struct Ink {
    Rect rect;               // pixels from the bottom-left; empty for an empty text
    bool brokeWord = false;  // a word wider than the box was broken between its letters
  };
  // Where the label's letters go on the screen, showing `shown` (its text in the run's language)
  // at `px` in its element's rect `box` (screen pixels, upright).
  Ink ink(const TextLabel& label, std::string_view shown, const Rect& box, float px, Log& log);

 private:
  std::unique_ptr<ImFontAtlas> atlas_;
  std::unique_ptr<UiFonts> fonts_;
};

}  // namespace eng
