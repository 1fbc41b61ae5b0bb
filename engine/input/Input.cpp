/*
 * Turns the events queued since the last frame into the state that queries read during this one.
 * applyQueued() clears last frame's edges, then replays the queue in order. Mouse and fingers both
 * drive button 0 and the mouse position, and touchDriven_ records which of them has it. Pointer
 * events are kept apart from that shared button, with one id for the mouse and one for each
 * finger.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

const char* touchPhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "canceled";
  }
  // Reached only by a value outside the enumerators.
  return "began";
}

// Matches against touchPhaseName(), so the two directions agree; `out` is untouched when the name
// is unknown.
bool parseTouchPhase(std::string_view name, TouchPhase& out) {
  static constexpr TouchPhase all[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                       TouchPhase::Ended, TouchPhase::Canceled};
  for (TouchPhase p : all)
    if (name == touchPhaseName(p)) {
      out = p;
      return true;
    }
  return false;
}

float Input::axis(std::string_view name) const {
  if (name == "Mouse X") return mouseDelta_.x * kMouseAxisPerPixel;
  if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisPerPixel;
  if (name == "Mouse ScrollWheel") return scroll_ * kScrollAxisPerNotch;
  return 0;
}

bool Input::pointerHeld(int id, Vec2& at) const {
  if (id == kMousePointer) {
    // While a finger drives button 0 the mouse pointer is not held, or one touch would count as
    // two pointers.
    if (!held_[0] || touchDriven_) return false;
    at = mouse_;
    return true;
  }
  // An ended touch stays in the list until the next applyQueued(), but no longer counts as held.
  for (const Touch& t : touches_)
    if (t.id == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
      at = t.position;
      return true;
    }
  return false;
}

// Edges come from comparing with held_, so repeating a state adds none. A press and release within
// one frame sets both edges and leaves the button up. The release position is taken from mouse_,
// so callers move that first.
void Input::setButton(int b, bool down) {
  if (!valid(b)) return;
  if (down && !held_[b]) pressed_[b] = true;
  if (!down && held_[b]) {
    released_[b] = true;
    if (b == 0) {
      pointerReleased_ = true;
      releasePos_ = mouse_;
    }
  }
  held_[b] = down;
}

void Input::mouseButton(int b, bool down) {
  // The mouse takes the primary button back from the fingers.
  if (b == 0) touchDriven_ = false;
  // Read before setButton() overwrites it; without a change no pointer event is added.
  const bool was = valid(b) && held_[b];
  setButton(b, down);
  if (b == 0 && was != down) pointerEvents_.push_back({kMousePointer, down, mouse_});
}

// Compares the touch with touches_ as it was before this event, so it must run before that list is
// replaced. A finger first seen already ended gets a down and an up, so a tap shorter than a frame
// is not lost.
void Input::fingerEdge(const Touch& t) {
  auto ended = [](const Touch& o) { return o.phase == TouchPhase::Ended || o.phase == TouchPhase::Canceled; };
  const auto before = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& o) { return o.id == t.id; });
  const bool known = before != touches_.end();
  if (known && ended(*before)) return;  // it came up already
  if (!known) pointerEvents_.push_back({t.id, true, t.position});
  if (ended(t)) pointerEvents_.push_back({t.id, false, t.position});
}

void Input::applyQueued(Vec2 screen) {
  pressed_ = {};
  released_ = {};
  keysDown_.clear();
  keysUp_.clear();
  namedPresses_.clear();
  pointerReleased_ = false;
  pointerEvents_.clear();
  scroll_ = 0;
  // Taken before the replay, so the delta spans the whole frame: x going 100, 130, 120 gives 20,
  // not the last step's -10.
  Vec2 mouseBefore = mouse_;
  // Touches that ended last frame are gone; the others stand still unless an event moves them.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Event positions are fractions of the screen: (0.5, 0.25) on 1920 by 1080 becomes (960, 270).
  auto toPixels = [&](Vec2 n) { return Vec2{n.x * screen.x, n.y * screen.y}; };

  for (const InputEvent& e : queued_) {
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        mouse_ = toPixels(e.pos);
        mouseButton(0, true);
        break;
      case InputEvent::Kind::PointerMove: mouse_ = toPixels(e.pos); break;
      case InputEvent::Kind::PointerUp:
        mouseButton(0, false);
        break;
      case InputEvent::Kind::MouseButton:
        mouse_ = toPixels(e.pos);
        mouseButton(e.button, e.down);
        break;
      case InputEvent::Kind::Touches: {
        std::vector<Touch> next;
        for (const Touch& n : e.touches) {
          Touch t = n;
          t.position = toPixels(n.position);
          t.deltaPosition = toPixels(n.deltaPosition);
          fingerEdge(t);
          next.push_back(t);
        }
        // A finger that was down and is missing from the new list has come up where it was.
        for (const Touch& old : touches_)
          if (old.phase != TouchPhase::Ended && old.phase != TouchPhase::Canceled &&
              std::none_of(next.begin(), next.end(), [&](const Touch& t) { return t.id == old.id; }))
            pointerEvents_.push_back({old.id, false, old.position});
        touches_ = std::move(next);
        // The first touch is the primary mouse button and the pointer.
        touchDriven_ = !touches_.empty();
        if (!touches_.empty()) {
          const Touch& first = touches_.front();
          mouse_ = first.position;
          bool down = first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled;
          // Uses setButton(), not mouseButton(), which would clear touchDriven_ and add a mouse
          // pointer event beside the finger's own.
          setButton(0, down);
        } else {
          // mouse_ is left alone, so a finger that vanished releases the button at its last
          // position.
          setButton(0, false);
        }
        break;
      }
      case InputEvent::Kind::Key:
        if (e.down) {
          // insert() reports whether the key was new, so auto-repeat of a held key gives no second
          // down edge; likewise, releasing a key that was not held gives no up edge.
          if (keysHeld_.insert(e.name).second) keysDown_.insert(e.name);
        } else if (keysHeld_.erase(e.name) > 0) {
          keysUp_.insert(e.name);
        }
        break;
      case InputEvent::Kind::Scroll: scroll_ += e.scroll; break;
      case InputEvent::Kind::Press: namedPresses_.push_back(e.name); break;
    }
  }
  mouseDelta_ = mouse_ - mouseBefore;
  applied_ = std::move(queued_);
  // A moved-from container is valid but not guaranteed empty, and leftovers would be replayed next
  // frame.
  queued_.clear();
}

}  // namespace eng
