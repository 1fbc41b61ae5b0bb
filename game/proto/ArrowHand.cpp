/*
 * Turns one named object's entry into a gunshot.
 */
#include "game/proto/ArrowHand.h"

#include "engine/physics/Collider.h"
#include "game/proto/BulletBehavior.h"
#include "game/proto/ProtoNames.h"

namespace game {

void arrowHand::zoneEnter(eng::Collider& other) {
  if (other.object().name() != proto::kThrowLine) return;
  log("throw");
  auto* gun = bulletObj->behaviour<BulletBehavior>();
  if (!gun) throw eng::MissingReference("bulletObj (a BulletBehavior)");
  // Calling Shoot directly skips the readiness and reload checks, which live in MyInput.
  gun->Shoot();
}

}  // namespace game
