#pragma once
// A small battle field for the grab controllers: a camera 10 m above the ground looking straight
// down, a barrel that may be grabbed, the player with its two animators and its hand, the hand
// line and the controller. Input goes through the runtime's Input as pointer and touch events.
//
// With this camera (fov 60, 1080 x 1920) a pointer at (0.5, 0.25) of the screen points at the
// barrel; twice its y is the middle of the screen, straight below the camera (x = z = 0). A
// pointer at (0.5, 0.5) points at the ground, one at (0.5, 0.95) past the ground's edge (no hit).
// The inactive BurstButton serves a bomb.
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "support/GameWorld.h"
#include "support/Pointer.h"

namespace grabtest {

// The scene; `barrelExtra` adds behaviours to the barrel, `controller` replaces the GrabUP.
std::string battleField(const std::string& barrelExtra = "", const std::string& controller = "");

// The GrabUP of the field, as the battle scenes set it up.
extern const char* const kGrabUP;

using test::pointerEvent;
inline void pointerDown(test::TestWorld& w, float x, float y) {
  test::queuePointer(w, eng::InputEvent::Kind::PointerDown, {x, y});
}
inline void pointerMove(test::TestWorld& w, float x, float y) {
  test::queuePointer(w, eng::InputEvent::Kind::PointerMove, {x, y});
}
inline void pointerUp(test::TestWorld& w) { test::queuePointer(w, eng::InputEvent::Kind::PointerUp); }
inline void mouseButton(test::TestWorld& w, int button, bool down, float x, float y) {
  eng::InputEvent e = pointerEvent(eng::InputEvent::Kind::MouseButton, {x, y});
  e.button = button;
  e.down = down;
  w.runtime->input().queue(e);
}
inline void scroll(test::TestWorld& w, float notches) {
  eng::InputEvent e = pointerEvent(eng::InputEvent::Kind::Scroll);
  e.scroll = notches;
  w.runtime->input().queue(e);
}
inline eng::Touch touch(int id, eng::TouchPhase phase, float x, float y) {
  eng::Touch t;
  t.id = id;
  t.phase = phase;
  t.position = {x, y};
  return t;
}
inline void touches(test::TestWorld& w, std::vector<eng::Touch> all) {
  eng::InputEvent e = pointerEvent(eng::InputEvent::Kind::Touches);
  e.touches = std::move(all);
  w.runtime->input().queue(e);
}

}  // namespace grabtest
