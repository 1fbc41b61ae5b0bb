#pragma once
// Picture: one of the built-in pictures Image parts draw (UiShapes.h: "hand", "circle",
// "star"...) in a colour, for what code draws by itself: a `drawGui` label of a picture, an icon
// a behaviour carries as a field. An empty shape draws nothing.
#include <string>

#include "engine/math/Color.h"

namespace eng {

struct Picture {
  std::string shape;
  ColorRGBA color{1, 1, 1, 1};

  explicit operator bool() const { return !shape.empty(); }
};

}  // namespace eng
