#pragma once
// Window input as the engine's InputEvents, in normalised screen coordinates: the left mouse
// button is the pointer, the right and middle buttons are mouse buttons, the wheel scrolls by
// notches, keys go by SDL's key names ("R", "Left Alt", "Space"), and fingers are touches with
// small ids (0 for the first finger down), phases and movement, sent once a frame.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"

union SDL_Event;

namespace app {

class WindowInput {
 public:
  // Where the screen lies in the window: the framebuffer size and the screen's area on it, and
  // framebuffer pixels per window point (high-DPI displays).
  void setLayout(eng::Vec2 framebuffer, const eng::Rect& screen, eng::Vec2 pixelsPerPoint);
  // Turns one window event into input events; false if it is not input.
  bool translate(const SDL_Event& e, eng::Input& input);
  // Sends this frame's finger changes as one touches event.
  void flushTouches(eng::Input& input);
  // The window point (points from the top-left) of a normalised screen point: where a finger
  // goes to touch it.
  eng::Vec2 windowPoint(eng::Vec2 normalised) const;

 private:
  eng::Vec2 normalised(float xPoints, float yPoints) const;
  struct Finger {
    int id;
    eng::Vec2 pos;
    eng::Vec2 delta;
    eng::TouchPhase phase;
    bool endNext = false;  // lifted in the frame it came down: it ends in the next one
  };
  eng::Vec2 framebuffer_{540, 960};
  eng::Rect screen_{0, 0, 540, 960};
  eng::Vec2 pixelsPerPoint_{1, 1};
  std::map<std::int64_t, Finger> fingers_;
  bool touchesChanged_ = false;
};

}  // namespace app
