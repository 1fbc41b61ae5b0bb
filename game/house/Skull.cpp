/*
 * Carries the skull quest from pickup to ghost trap. ObjectThrowing moves the skull between its
 * place and the player's camera, skullchecker reacts when the skull enters its zone, and the
 * object it then switches on is the trap for the ghost.
 */
#include "game/house/Skull.h"

#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "game/house/HouseNames.h"

namespace game {

bool withinReach(const eng::Placement& a, const eng::Placement& b, float reach) {
  return eng::distance(a.position(), b.position()) <= reach;
}

// The grab control's test runs every frame, carried or not; once the delivery destroyed the
// control there is nothing left to show.
void ObjectThrowing::tick() {
  if (GrabButton) GrabButton->setActive(withinReach(placement(), *player, kReach));
}

void ObjectThrowing::TO() {
  // Measured afresh, since the control may be pressed after the player has moved on.
  hasPlayer = withinReach(placement(), *player, kReach);
  if (!hasPlayer) return;
  origskull->setActive(false);
  // Kinematic, so that physics does not pull the skull off the camera; put leaves it so, and it
  // stays where it is released.
  eng::required<eng::PhysicsBody>(object(), "PhysicsBody").setKinematic(true);
  eng::Placement& cam = *playerCam;
  placement().setParent(&cam, true);
  beingCarried = true;
  GrabButton->setActive(false);
  PutButton->setActive(true);
  handskull->setActive(true);
}

void ObjectThrowing::put() {
  // Without a skull in hand, the swap below would show the wrong controls.
  if (!beingCarried) return;
  placement().setParent(nullptr, true);
  beingCarried = false;
  touched = false;
  GrabButton->setActive(true);
  PutButton->setActive(false);
  handskull->setActive(false);
  origskull->setActive(true);
}

void skullchecker::zoneEnter(eng::Collider& other) {
  if (other.object().name() != house::skull) return;
  blackpic->setActive(false);
  okpic->setActive(true);
  fire->setActive(true);
  drop->setActive(false);
  handskull->setActive(false);
  destroy(*skull);
  // ObjectThrowing::tick tests its GrabButton before use because of this.
  destroy(*grab);
  skeletexploder->setActive(true);
}

void skeletexploder::zoneEnter(eng::Collider& other) {
  if (other.object().name() == house::Ghost) destroy(*ghost);
}

}  // namespace game
