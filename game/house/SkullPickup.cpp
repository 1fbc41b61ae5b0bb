/*
 * Lets the player take and put down the skull, and makes the walking kid pause beside it. tick
 * shows the grab control and starts the one pause; TO hangs the skull from the camera and ends the
 * pause early; put reverses the carrying. beingCarried_ links the three: it bars a pause while the
 * skull is in hand and a put while it is not.
 */
#include "game/house/SkullPickup.h"

#include "engine/core/Required.h"
#include "engine/physics/PhysicsBody.h"
#include "game/house/Reach.h"
#include "game/house/WalkingKid.h"

namespace game {

void SkullPickup::reflect(eng::ClassBuilder<SkullPickup>& c) {
  ENG_FIELD(c, player);
  ENG_FIELD(c, playerCam).hint("what the carried skull hangs from");
  ENG_FIELD(c, throwForce).hint("kept for the scene");
  ENG_FIELD(c, dmg).hint("kept for the scene");
  ENG_FIELD(c, GrabButton).hint("the grab control, shown while the player is within reach");
  ENG_FIELD(c, handskull).hint("the skull in the player's hand");
  ENG_FIELD(c, origskull).hint("the skull in its place");
  ENG_FIELD(c, PutButton).hint("the put control, shown while it is carried");
  ENG_OP(c, TO);
  ENG_OP(c, put);
}

// The grab control's test runs every frame, carried or not; once the delivery destroyed the
// control there is nothing left to show.
void SkullPickup::tick() {
  const bool near = withinReach(placement(), *player, kReach);
  if (GrabButton) GrabButton->setActive(near && !kidCaught(prefs()));
  if (near && !beingCarried_ && !kidLingered_) {
    // The pause counts as used only when it really starts, so a player who is inactive, or has no
    // WalkingKid, does not spend it.
    if (auto* kid = player->object().behaviour<WalkingKid>(); kid && player->object().activeInHierarchy()) {
      kid->linger(kLinger);
      kidLingered_ = true;
    }
  }
}

void SkullPickup::TO() {
  // Measured afresh, since the control may be pressed after the player has moved on.
  hasPlayer_ = withinReach(placement(), *player, kReach);
  if (!hasPlayer_) return;
  origskull->setActive(false);
  // Kinematic, so that physics does not pull the skull off the camera; put leaves it so.
  eng::required<eng::PhysicsBody>(object(), "PhysicsBody").setKinematic(true);
  eng::Placement& cam = *playerCam;
  placement().setParent(&cam, true);
  beingCarried_ = true;
  GrabButton->setActive(false);
  PutButton->setActive(true);
  handskull->setActive(true);
  // Needs no test here: walkOn does nothing if the kid is not lingering.
  if (auto* kid = player->object().behaviour<WalkingKid>()) kid->walkOn();
}

void SkullPickup::put() {
  // kidLingered_ is not reset below, so a skull put down again does not stop the kid a second
  // time.
  if (!beingCarried_) return;
  placement().setParent(nullptr, true);
  beingCarried_ = false;
  touched_ = false;
  GrabButton->setActive(true);
  PutButton->setActive(false);
  handskull->setActive(false);
  origskull->setActive(true);
}

}  // namespace game
