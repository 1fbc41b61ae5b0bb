#pragma once
// The input state of one frame: touches, mouse buttons (held, pressed and released this frame),
// the pointer position, keys, the named axes "Mouse X", "Mouse Y" and "Mouse ScrollWheel", and
// buttons pressed by name. Front ends queue events; the frame loop applies them in step 1.
// Screen positions are pixels from the bottom-left corner. The first touch also drives the
// primary mouse button and the pointer. Every finger and the mouse's primary button are also
// pointers of their own (PointerEvent): interface controls follow each one from where it went
// down to where it came up.
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const char* touchPhaseName(TouchPhase p);
bool parseTouchPhase(std::string_view name, TouchPhase& out);

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // pixels
  Vec2 deltaPosition;  // pixels since the last frame
};

// One input event, in normalised screen coordinates (0..1 from the bottom-left) where it has a
// position, as scripts and recordings write it.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Touches, Key, Scroll, MouseButton, Press };
  Kind kind = Kind::PointerMove;
  Vec2 pos;                 // pointer and mouse-button events
  std::vector<Touch> touches;  // Touches: positions and deltas normalised
  std::string name;         // Key: key name; Press: object name
  bool down = false;        // Key, MouseButton
  int button = 0;           // MouseButton: 0 left, 1 right, 2 middle
  float scroll = 0;         // Scroll: wheel notches
};

// A pointer going down or coming up this frame, in the order it happened: a finger (its touch
// id) or the mouse's primary button (kMousePointer) while no finger drives it.
struct PointerEvent {
  int id = 0;
  bool down = false;
  Vec2 position;  // pixels
};

class Input {
 public:
  static constexpr int kMousePointer = -1;

  static constexpr float kMouseAxisPerPixel = 0.1f;
  static constexpr float kScrollAxisPerNotch = 0.1f;

  // Queries.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool mouseButton(int b) const { return valid(b) && held_[b]; }
  bool mouseButtonDown(int b) const { return valid(b) && pressed_[b]; }
  bool mouseButtonUp(int b) const { return valid(b) && released_[b]; }
  Vec2 mousePosition() const { return mouse_; }
  // How far the pointer moved this frame, in pixels.
  Vec2 mouseDelta() const { return mouseDelta_; }
  float axis(std::string_view name) const;
  bool key(std::string_view name) const { return keysHeld_.count(std::string(name)) > 0; }
  bool keyDown(std::string_view name) const { return keysDown_.count(std::string(name)) > 0; }
  bool keyUp(std::string_view name) const { return keysUp_.count(std::string(name)) > 0; }
  // Objects whose button was pressed by name this frame (--press and scripts).
  const std::vector<std::string>& namedPresses() const { return namedPresses_; }
  // Whether the pointer was released this frame, and where (for UI buttons).
  bool pointerReleased() const { return pointerReleased_; }
  Vec2 pointerReleasePosition() const { return releasePos_; }
  // Every pointer that went down or came up this frame, in order.
  const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
  // Where a pointer that is down now is: a finger by its touch id, or the mouse (kMousePointer)
  // while its primary button is held and no finger drives it. False when it is not down.
  bool pointerHeld(int id, Vec2& at) const;
  // The pointer that drives the primary button: the first touch while fingers drive it, else the
  // mouse (kMousePointer).
  int primaryPointer() const { return touchDriven_ && !touches_.empty() ? touches_.front().id : kMousePointer; }

  // Whether the system cursor shows over the window; the game sets it, the window applies it.
  bool cursorVisible = true;

  // Feeding.
  void queue(InputEvent e) { queued_.push_back(std::move(e)); }
  const std::vector<InputEvent>& queued() const { return queued_; }
  // Starts this frame's state from the last one and applies the queued events (step 1).
  void applyQueued(Vec2 screenSize);
  // The events applied this frame (the recorder writes them).
  const std::vector<InputEvent>& applied() const { return applied_; }

 private:
  static bool valid(int b) { return b >= 0 && b < 3; }
  void setButton(int b, bool down);
  void mouseButton(int b, bool down);  // a mouse event: the button, and the mouse pointer's edges
  void fingerEdge(const Touch& t);     // a finger of a touch list: its pointer's edges

  std::vector<Touch> touches_;
  std::array<bool, 3> held_{}, pressed_{}, released_{};
  Vec2 mouse_;
  Vec2 mouseDelta_;
  float scroll_ = 0;
  std::set<std::string> keysHeld_, keysDown_, keysUp_;
  std::vector<std::string> namedPresses_;
  bool pointerReleased_ = false;
  Vec2 releasePos_;
  bool touchDriven_ = false;  // the primary button follows the first touch
  std::vector<PointerEvent> pointerEvents_;
  std::vector<InputEvent> queued_;
  std::vector<InputEvent> applied_;
};

}  // namespace eng
