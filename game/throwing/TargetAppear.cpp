/*
 * Switches the two marker objects on and off, and passes a landing on to the ground only once the
 * object has been grabbed.
 */
#include "game/throwing/TargetAppear.h"

#include "engine/physics/PhysicsBody.h"
#include "game/missions/Ground.h"
#include "game/throwing/Required.h"

namespace game {

void TargetAppear::Appear() {
  Cross->setActive(true);
  Sphere->setActive(true);
  // Throws MissingReference if the object has no body; the marker is already showing by then.
  required<eng::PhysicsBody>(object(), "PhysicsBody").setConstraints(eng::constraint::kNone);
}

void TargetAppear::DisAp() { callLater("Disap", kHideDelay); }

void TargetAppear::Disap() {
  Cross->setActive(false);
  Sphere->setActive(false);
}

void TargetAppear::GroundPartSystem() { groundParticle->play(); }

void TargetAppear::CheckIsGrabbed(eng::SceneObject* ground) {
  if (isItGrabbed) required<GroundScript>(*ground, "GroundScript").PirateGoToSound();
}

void TargetAppear::DeleteObject() { destroy(object()); }

}  // namespace game
