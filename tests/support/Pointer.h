#pragma once
// Pointer events for tests, queued on the world's input as the window or the bot would send them:
// positions are 0..1 of the screen from its bottom-left corner.
#include "engine/input/Input.h"
#include "support/TestWorld.h"

namespace test {

inline eng::InputEvent pointerEvent(eng::InputEvent::Kind kind, eng::Vec2 pos = {}) {
  eng::InputEvent e;
  e.kind = kind;
  e.pos = pos;
  return e;
}

inline void queuePointer(TestWorld& w, eng::InputEvent::Kind kind, eng::Vec2 pos = {}) {
  w.runtime->input().queue(pointerEvent(kind, pos));
}

}  // namespace test
