#include "game/decor/Swiper.h"

#include "engine/core/SceneObject.h"
#include "game/state/Keys.h"

namespace game {

void Swiper::reflect(eng::ClassBuilder<Swiper>& c) {
  ENG_FIELD(c, rotateSpeed).hint("degrees per pixel of finger movement");
  ENG_FIELD(c, touchnum).hint("\"touchnum\" as last read: not 0 holds the view still");
}

void Swiper::tick() {
  touchnum = read(prefs(), key::touchnum);
  if (input().touchCount() < 1) return;
  touch_ = input().touch(0);
  touchPosition_ = {touch_.position.x, touch_.position.y, 0};
  if (touch_.phase != eng::TouchPhase::Moved) {
    touchnum = 0;
    write(prefs(), key::touchnum, 0);
    return;
  }
  if (touchnum != 0) return;
  eng::Placement& p = placement();
  eng::Vec3 e = p.eulerAngles();
  e.x -= touch_.deltaPosition.y * rotateSpeed;
  p.setEulerAngles(e);
  e = p.eulerAngles();
  e.y += touch_.deltaPosition.x * rotateSpeed;
  p.setEulerAngles(e);
  rotationY_ = p.rotation();
}

}  // namespace game
