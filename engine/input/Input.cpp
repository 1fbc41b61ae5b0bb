#include "engine/input/Input.h"

namespace eng {

const char* touchPhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "canceled";
  }
  return "began";
}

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

void Input::applyQueued(Vec2 screen) {
  pressed_ = {};
  released_ = {};
  keysDown_.clear();
  keysUp_.clear();
  namedPresses_.clear();
  pointerReleased_ = false;
  scroll_ = 0;
  Vec2 mouseBefore = mouse_;
  // Touches that ended last frame are gone; the others stand still unless an event moves them.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  auto toPixels = [&](Vec2 n) { return Vec2{n.x * screen.x, n.y * screen.y}; };

  for (const InputEvent& e : queued_) {
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        mouse_ = toPixels(e.pos);
        setButton(0, true);
        break;
      case InputEvent::Kind::PointerMove: mouse_ = toPixels(e.pos); break;
      case InputEvent::Kind::PointerUp:
        setButton(0, false);
        break;
      case InputEvent::Kind::MouseButton:
        mouse_ = toPixels(e.pos);
        setButton(e.button, e.down);
        break;
      case InputEvent::Kind::Touches: {
        std::vector<Touch> next;
        for (const Touch& n : e.touches) {
          Touch t = n;
          t.position = toPixels(n.position);
          t.deltaPosition = toPixels(n.deltaPosition);
          next.push_back(t);
        }
        touches_ = std::move(next);
        // The first touch is the primary mouse button and the pointer.
        if (!touches_.empty()) {
          const Touch& first = touches_.front();
          mouse_ = first.position;
          bool down = first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled;
          setButton(0, down);
        } else {
          setButton(0, false);
        }
        break;
      }
      case InputEvent::Kind::Key:
        if (e.down) {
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
  queued_.clear();
}

}  // namespace eng
