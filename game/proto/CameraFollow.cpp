/*
 * Moves the camera in lateTick, so it works from the position the target reached in this frame's
 * tick. Position is smoothed and carries a velocity between frames, while the angles are set
 * outright.
 */
#include "game/proto/CameraFollow.h"

#include "engine/core/GameClock.h"
#include "engine/core/Placement.h"
#include "engine/math/Smooth.h"

namespace game {

void CameraFollow::reflect(eng::ClassBuilder<CameraFollow>& c) {
  ENG_FIELD(c, distancez).hint("offset added to the target's Z");
  ENG_FIELD(c, heighty).hint("offset added to the target's Y");
  ENG_FIELD(c, xdist).hint("offset added to the target's X");
  ENG_FIELD(c, smoothness).hint("smoothing time in seconds");
  ENG_FIELD(c, xMove).hint("follow the target on X (else glide to X = 0)");
  ENG_FIELD(c, yMove).hint("follow the target on Y (else glide to Y = 0)");
  ENG_FIELD(c, zMove).hint("follow the target on Z (else glide to Z = 0)");
  ENG_FIELD(c, RotCopyX).hint("copy the target's angle about X");
  ENG_FIELD(c, RotCopyY).hint("copy the target's angle about Y");
  ENG_FIELD(c, RotCopyZ).hint("copy the target's angle about Z");
  ENG_FIELD(c, Xrot).hint("fixed angle about X in degrees, used when RotCopyX is false");
  ENG_FIELD(c, Yrot).hint("fixed angle about Y in degrees, used when RotCopyY is false");
  ENG_FIELD(c, Zrot).hint("fixed angle about Z in degrees, used when RotCopyZ is false");
  ENG_FIELD(c, camTarget).hint("what the camera follows; unset leaves the camera alone");
}

void CameraFollow::lateTick() {
  if (!camTarget) return;
  // The offset counts only on a followed axis: with the target at X 4 and xdist 1 the goal is 5,
  // but with xMove off it is 0, not 1.
  const eng::Vec3 at = camTarget->position();
  // An axis it does not follow pulls it to 0, not where it stands.
  const eng::Vec3 goal{xMove ? at.x + xdist : 0, yMove ? at.y + heighty : 0, zMove ? at.z + distancez : 0};
  const eng::Vec3 turn = camTarget->eulerAngles();
  // Each angle is chosen separately, so the camera can copy the target's Y turn while keeping a
  // fixed tilt about X.
  const eng::Vec3 angles{RotCopyX ? turn.x : Xrot, RotCopyY ? turn.y : Yrot, RotCopyZ ? turn.z : Zrot};
  eng::Placement& p = placement();
  // velocity_ must persist between calls, since smoothDamp continues from it; resetting it each
  // frame would break the glide.
  p.setPosition(eng::smoothDamp(p.position(), goal, velocity_, smoothness, clock().deltaTime()));
  p.setEulerAngles(angles);
}

}  // namespace game
