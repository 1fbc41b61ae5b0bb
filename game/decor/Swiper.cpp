/*
 * Each tick turns the first touch's movement into pitch and then yaw, unless the stored lock is
 * set.
 */
#include "game/decor/Swiper.h"

#include "engine/core/SceneObject.h"
#include "game/state/Keys.h"

namespace game {

void Swiper::tick() {
  touchnum = read(prefs(), key::touchnum);
  if (input().touchCount() < 1) return;
  touch = input().touch(0);
  touchPosition = {touch.position.x, touch.position.y, 0};
  if (touch.phase != eng::TouchPhase::Moved) {
    // This frame only clears the lock; turning can start on a later frame whose touch is in the
    // Moved phase.
    touchnum = 0;
    write(prefs(), key::touchnum, 0);
    return;
  }
  if (touchnum != 0) return;
  eng::Placement& p = placement();
  eng::Vec3 e = p.eulerAngles();
  e.x -= touch.deltaPosition.y * rotateSpeed;
  p.setEulerAngles(e);
  e = p.eulerAngles();
  e.y += touch.deltaPosition.x * rotateSpeed;
  p.setEulerAngles(e);
  rotationY = p.rotation();
}

}  // namespace game
