/*
 * Shows and hides the pair Cross and Sphere, and offers small actions around its own object:
 * freeing its body, playing the ground effect, a call to the ground's script while grabbed, and
 * its removal.
 */
#include "game/throwing/TargetAppear.h"

#include "engine/core/Required.h"
#include "engine/physics/PhysicsBody.h"
#include "game/state/CallByName.h"

namespace game {

void TargetAppear::Appear() {
  Cross->setActive(true);
  Sphere->setActive(true);
  eng::required<eng::PhysicsBody>(object(), "PhysicsBody").setConstraints(eng::constraint::kNone);
}

// Hides nothing yet: it queues Disap, a different method whose name ends in a small p, for
// `kHideDelay` later.
void TargetAppear::DisAp() { callLater("Disap", kHideDelay); }

void TargetAppear::Disap() {
  Cross->setActive(false);
  Sphere->setActive(false);
}

void TargetAppear::GroundPartSystem() { groundParticle->play(); }

void TargetAppear::CheckIsGrabbed(eng::SceneObject* ground) {
  if (isItGrabbed) call(*ground, cls::GroundScript, "PirateGoToSound");
}

void TargetAppear::DeleteObject() { destroy(object()); }

}  // namespace game
