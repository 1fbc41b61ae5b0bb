/*
 * Turns the view from running tilt and yaw angles that begin takes from the object once. Each tick
 * reads the hold key, asks pointerDrag for this frame's drag, and then either clears the key,
 * ignores the drag or turns the view. The angles are kept here rather than read back from the
 * rotation, so the tilt can be clamped as a signed number.
 */
#include "game/decor/Swiper.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "game/state/Keys.h"

namespace game {

void Swiper::reflect(eng::ClassBuilder<Swiper>& c) {
  ENG_FIELD(c, rotateSpeed).hint("degrees per pixel of finger movement");
  ENG_FIELD(c, touchnum).hint("\"touchnum\" as last read: not 0 holds the view still");
  ENG_FIELD(c, minTilt).hint("lowest x angle a swipe tilts it to, degrees");
  ENG_FIELD(c, maxTilt).hint("highest x angle a swipe tilts it to, degrees");
}

void Swiper::begin() {
  const eng::Vec3 e = placement().eulerAngles();
  // Read as -180..180, so a view that begins tilted a little up is not at 350.
  tilt_ = std::clamp(e.x > 180 ? e.x - 360 : e.x, minTilt, maxTilt);
  yaw_ = e.y;
  roll_ = e.z;
}

bool Swiper::pointerDrag(bool& moving, eng::Vec2& delta) {
  const eng::Input& in = input();
  if (in.touchCount() > 0) {
    touch_ = in.touch(0);
    touchPosition_ = {touch_.position.x, touch_.position.y, 0};
    moving = touch_.phase == eng::TouchPhase::Moved;
    delta = touch_.deltaPosition;
    return true;
  }
  eng::Vec2 at;
  // The release frame counts as a drag that is not moving, which lets tick clear the key on it.
  if (!in.pointerHeld(eng::Input::kMousePointer, at) && !in.mouseButtonUp(0)) return false;
  delta = in.mouseDelta();
  // The press frame is left out, so movement made before the button went down turns nothing.
  moving = in.mouseButton(0) && !in.mouseButtonDown(0) && (delta.x != 0 || delta.y != 0);
  return true;
}

void Swiper::tick() {
  touchnum = read(prefs(), key::touchnum);
  bool moving = false;
  eng::Vec2 delta;
  if (!pointerDrag(moving, delta)) return;
  if (!moving) {
    touchnum = 0;
    write(prefs(), key::touchnum, 0);
    return;
  }
  if (touchnum != 0 || eng::primaryOnInterface(scene())) return;
  // The clamped value is what is stored: at tilt 75, a delta.y of -100 at 0.1 degrees per pixel
  // asks for 85 and leaves 80.
  tilt_ = std::clamp(tilt_ - delta.y * rotateSpeed, minTilt, maxTilt);
  yaw_ += delta.x * rotateSpeed;
  placement().setEulerAngles({tilt_, yaw_, roll_});
  rotationY_ = placement().rotation();
}

}  // namespace game
