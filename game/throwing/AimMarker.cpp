/*
 * Shows and hides the two parts of a throwable's marker and passes a landing on to the ground. The
 * grab flag outlives the carry, so a later landing can still tell whether the object was ever
 * picked up.
 */
#include "game/throwing/AimMarker.h"

#include "engine/core/Required.h"
#include "engine/physics/PhysicsBody.h"
#include "game/state/CallByName.h"

namespace game {

void AimMarker::reflect(eng::ClassBuilder<AimMarker>& c) {
  ENG_FIELD(c, Cross).hint("the cross of the marker, shown and hidden with it");
  ENG_FIELD(c, Sphere).hint("the sphere of the marker, shown and hidden with it");
  ENG_FIELD(c, isItGrabbed).hint("set at the first grab, never cleared");
  ENG_FIELD(c, groundParticle).hint("dust when it lands on a mission ground");
  ENG_OP(c, Appear);
  ENG_OP(c, DisAp);
  ENG_OP(c, Disap);
  ENG_OP(c, ItIsGrabbedNow);
  ENG_OP(c, GroundPartSystem);
  ENG_OP(c, CheckIsGrabbed);
  ENG_OP(c, DeleteObject);
}

void AimMarker::Appear() {
  Cross->setActive(true);
  Sphere->setActive(true);
  // The grab controller freezes the rotation after this call, so clearing the constraints here
  // does not undo that freeze.
  eng::required<eng::PhysicsBody>(object(), "PhysicsBody").setConstraints(eng::constraint::kNone);
}

// callLater finds Disap by the name registered in reflect, so both must change together.
void AimMarker::DisAp() { callLater("Disap", kHideDelay); }

void AimMarker::Disap() {
  Cross->setActive(false);
  Sphere->setActive(false);
}

void AimMarker::GroundPartSystem() { groundParticle->play(); }

void AimMarker::CheckIsGrabbed(eng::SceneObject* ground) {
  if (isItGrabbed) call(*ground, cls::GroundScript, "PirateGoToSound");
}

void AimMarker::DeleteObject() { destroy(object()); }

}  // namespace game
