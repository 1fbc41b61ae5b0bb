#pragma once
// A finger's event at a pixel of the runtime's screen, queued as the window would send it (the
// position normalised 0..1 from the bottom-left corner, kept on the screen): what the hands that
// play by input alone put down, move and lift.
#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace test {

inline void queueFinger(eng::Runtime& rt, eng::InputEvent::Kind kind, eng::Vec2 pixels) {
  const eng::Vec2 screen = rt.screenSize();
  eng::InputEvent e;
  e.kind = kind;
  e.pos = {std::clamp(pixels.x / screen.x, 0.0f, 1.0f), std::clamp(pixels.y / screen.y, 0.0f, 1.0f)};
  rt.input().queue(e);
}

}  // namespace test
