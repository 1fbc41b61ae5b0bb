/*
 * Each matching entry looks the gun up again and calls Shoot directly instead of going through
 * MyInput. Other objects are ignored, while a `bulletObj` without a FirstPersonGun throws
 * MissingReference.
 */
#include "game/proto/GunTrigger.h"

#include "engine/physics/Collider.h"
#include "game/proto/FirstPersonGun.h"
#include "game/proto/ProtoNames.h"

namespace game {

void GunTrigger::reflect(eng::ClassBuilder<GunTrigger>& c) {
  ENG_FIELD(c, bulletObj).hint("the object with the BulletBehavior that fires when \"throwLine\" enters this volume");
}

void GunTrigger::zoneEnter(eng::Collider& other) {
  if (other.object().name() != proto::kThrowLine) return;
  log("throw");
  auto* gun = bulletObj->behaviour<FirstPersonGun>();
  if (!gun) throw eng::MissingReference("bulletObj (a BulletBehavior)");
  gun->Shoot();
}

}  // namespace game
