/*
 * Projects a world point to the screen each late tick and moves the element there; without a
 * target or main camera it stays put.
 */
#include "game/throwing/FollowOnScreen.h"

#include "engine/core/Scene.h"
#include "engine/render/ViewCamera.h"

namespace game {

void FollowOnScreen::reflect(eng::ClassBuilder<FollowOnScreen>& c) {
  ENG_FIELD(c, target).hint("the thing in the world whose screen point the element keeps to");
  ENG_FIELD(c, offset).hint("metres from the thing, in the world");
}

void FollowOnScreen::lateTick() {
  if (!target) return;
  const eng::ViewCamera* camera = eng::mainCamera(scene());
  if (!camera) return;
  const eng::Vec3 at = camera->worldToScreen(target->position() + offset);
  if (at.z <= 0) return;  // behind the camera
  // at.z tells depth, so the element keeps its own z.
  placement().setPosition({at.x, at.y, placement().position().z});
}

}  // namespace game
