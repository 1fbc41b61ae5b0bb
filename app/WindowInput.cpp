/*
 * Turns SDL events into engine input by two routes. Mouse, wheel and key events are queued by
 * translate() at once; finger events only update fingers_, and flushTouches() then sends the whole
 * set as one event, so it belongs after the frame's last translate(). setLayout() comes before
 * both, since positions are worked out from its numbers. Mouse events that SDL makes up from
 * touches are dropped, or a finger would count twice.
 */
#include "app/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "engine/render/Letterbox.h"

namespace app {

void WindowInput::setLayout(eng::Vec2 framebuffer, const eng::Rect& screen, eng::Vec2 pixelsPerPoint) {
  framebuffer_ = framebuffer;
  screen_ = screen;
  pixelsPerPoint_ = pixelsPerPoint;
}

eng::Vec2 WindowInput::normalised(float x, float y) const {
  return eng::normalisedScreenPoint({x * pixelsPerPoint_.x, y * pixelsPerPoint_.y}, framebuffer_, screen_);
}

eng::Vec2 WindowInput::windowPoint(eng::Vec2 n) const {
  const eng::Vec2 pixel = eng::screenPointPixel(n, framebuffer_, screen_);
  return {pixel.x / pixelsPerPoint_.x, pixel.y / pixelsPerPoint_.y};
}

bool WindowInput::translate(const SDL_Event& e, eng::Input& input) {
  using Kind = eng::InputEvent::Kind;
  eng::InputEvent ev;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // fingers come as touches
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      ev.pos = normalised(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.button.button == SDL_BUTTON_LEFT) {
        ev.kind = down ? Kind::PointerDown : Kind::PointerUp;
      } else if (e.button.button == SDL_BUTTON_RIGHT) {  // the game reads no other button
        ev.kind = Kind::MouseButton;
        ev.button = 1;
        ev.down = down;
      } else {
        return true;
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      ev.kind = Kind::PointerMove;
      ev.pos = normalised(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return true;
      ev.kind = Kind::Scroll;
      ev.scroll = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return true;
      ev.kind = Kind::Key;
      ev.name = SDL_GetKeyName(e.key.keysym.sym);
      ev.down = e.type == SDL_KEYDOWN;
      if (ev.name.empty()) return true;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions come normalised to the window.
      eng::Vec2 win{e.tfinger.x * framebuffer_.x / pixelsPerPoint_.x, e.tfinger.y * framebuffer_.y / pixelsPerPoint_.y};
      // normalised() multiplies by pixelsPerPoint_, so the finger's 0..1 place is first brought to
      // window points: 0.5 of 1080 pixels at 2 per point is 270 points, which becomes pixel 540
      // again.
      eng::Vec2 p = normalised(win.x, win.y);
      auto it = fingers_.find(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        // The new finger takes the smallest free id: with 0 and 2 held it gets 1. A finger lifted
        // this frame keeps its id until the flush erases it, so no two entries share one.
        std::set<int> used;
        for (auto& [k, f] : fingers_) used.insert(f.id);
        int id = 0;
        while (used.count(id)) ++id;
        fingers_[e.tfinger.fingerId] = {id, p, {}, eng::TouchPhase::Began};
      } else if (it != fingers_.end()) {
        Finger& f = it->second;
        // Several moves in one frame add up, so the delta sent spans from the last flush to the
        // final position.
        f.delta = f.delta + (p - f.pos);
        f.pos = p;
        if (e.type == SDL_FINGERUP) {
          // A lift that comes before the touch-down was sent must not overwrite Began; endNext
          // puts the end off to the next flush.
          if (f.phase == eng::TouchPhase::Began) f.endNext = true;
          else f.phase = eng::TouchPhase::Ended;
        } else if (f.phase != eng::TouchPhase::Began) f.phase = eng::TouchPhase::Moved;
      }
      touchesChanged_ = true;
      return true;
    }
    default: return false;
  }
  input.queue(std::move(ev));
  return true;
}

void WindowInput::flushTouches(eng::Input& input) {
  if (!touchesChanged_) return;
  touchesChanged_ = false;
  eng::InputEvent ev;
  ev.kind = eng::InputEvent::Kind::Touches;
  // The first finger down is listed first: it is the pointer.
  std::vector<const Finger*> order;
  for (auto& [k, f] : fingers_) order.push_back(&f);
  std::sort(order.begin(), order.end(), [](const Finger* a, const Finger* b) { return a->id < b->id; });
  for (const Finger* f : order) ev.touches.push_back({f->id, f->phase, f->pos, f->delta});
  input.queue(std::move(ev));
  // Ended fingers go; the others stand still until they move again.
  std::erase_if(fingers_, [](const auto& kv) { return kv.second.phase == eng::TouchPhase::Ended; });
  for (auto& [k, f] : fingers_) {
    f.phase = f.endNext ? eng::TouchPhase::Ended : eng::TouchPhase::Stationary;
    // Marks the put-off end as a change, so the next flush sends it even if no new finger event
    // arrives.
    if (f.endNext) touchesChanged_ = true;
    f.endNext = false;
    f.delta = {};
  }
}

}  // namespace app
