#include "game/decor/StickWalker.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Joystick.h"

namespace game {

void StickWalker::tick() {
  eng::Vec3 wish{};
  if (stick->object().activeInHierarchy()) {
    const eng::Vec2 push = stick->axis();
    eng::Vec3 ahead = view->forward(), right = view->right();
    ahead.y = right.y = 0;
    wish = ahead.normalized() * push.y + right.normalized() * push.x;
  }
  walk(wish);
}

}  // namespace game
