#pragma once
// The immediate-mode GUI of `drawGui` hooks: labels of text or of a picture in GUI space (pixels,
// origin top-left), collected each drawn frame with the depth in force (lower depth draws on top).
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Gui {
 public:
  struct Label {
    Rect rect;  // GUI space
    std::string text;
    int depth;
    float fontSize;
    ColorRGBA color;
    Picture picture;  // drawn filling the rect instead of text, when it has a shape
  };

  int depth = 0;
  float fontSize = 32;
  ColorRGBA color{1, 1, 1, 1};

  void label(Rect rect, std::string text) { labels_.push_back({rect, std::move(text), depth, fontSize, color, {}}); }
  // A picture stretched over the rect, in its own colour.
  void label(Rect rect, Picture picture) { labels_.push_back({rect, {}, depth, fontSize, color, std::move(picture)}); }
  const std::vector<Label>& labels() const { return labels_; }
  void clear() { labels_.clear(); }

 private:
  std::vector<Label> labels_;
};

}  // namespace eng
