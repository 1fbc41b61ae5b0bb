/*
 * Lists a PoseLock with the scene's animation system while it is active, and on each apply
 * overrides the world height, the world rotation or both.
 */
#include "engine/anim/PoseLock.h"

#include "engine/anim/AnimSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace eng {

void PoseLock::activeChanged(bool active) {
  if (auto* anim = scene().system<AnimSystem>()) anim->lockActive(*this, active);
}

void PoseLock::removed() {
  if (auto* anim = scene().system<AnimSystem>()) anim->lockActive(*this, false);
}

void PoseLock::apply() {
  Placement& p = object().placement();
  if (height) {
    // Remembered once, because setPosition below changes the local position, and reading it again
    // would make the locked place the new starting point.
    if (!place_) place_ = p.localPosition();
    const Vec3 at = p.parent() ? p.parent()->transformPoint(*place_) : *place_;
    const Vec3 want{at.x, *height, at.z};
    if (!(p.position() == want)) p.setPosition(want);
  }
  if (euler) {
    const Quat q = Quat::euler(*euler).normalized();
    if (!(p.rotation() == q)) p.setRotation(q);
  }
}

}  // namespace eng
