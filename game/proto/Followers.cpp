/*
 * Moves or turns objects in four independent ways. CameraFollow alone carries motion from frame to
 * frame, in the velocity that smoothDamp reads and updates.
 */
#include "game/proto/Followers.h"

#include "engine/core/GameClock.h"
#include "engine/core/Placement.h"
#include "engine/math/Smooth.h"

namespace game {

void CameraFollow::lateTick() {
  if (!camTarget) return;
  const eng::Vec3 at = camTarget->position();
  // An axis it does not follow pulls it to 0, not where it stands.
  const eng::Vec3 goal{xMove ? at.x + xdist : 0, yMove ? at.y + heighty : 0, zMove ? at.z + distancez : 0};
  const eng::Vec3 turn = camTarget->eulerAngles();
  // Each angle is chosen separately: with RotCopyY off and Yrot 90, yaw stays 90 while pitch and
  // roll copy the target.
  const eng::Vec3 angles{RotCopyX ? turn.x : Xrot, RotCopyY ? turn.y : Yrot, RotCopyZ ? turn.z : Zrot};
  eng::Placement& p = placement();
  p.setPosition(eng::smoothDamp(p.position(), goal, velocity, smoothness, clock().deltaTime()));
  p.setEulerAngles(angles);
}

void lookatscript::tick() { placement().lookAt(target->position()); }

void followme::begin() { follew = object().part<eng::PhysicsBody>(); }

// The drift goes through the placement, not the body found in begin.
void followme::tick() { placement().translate({kStep, kStep, kStep}, eng::Space::Self); }

void SetDestin::tick() { Subject->setDestination(Aim->placement().position()); }

}  // namespace game
