/*
 * Halts the agent and sets its attack animation inside a barrier's zone, and undoes both on exit;
 * the two handlers test the same name, so other zones change nothing.
 */
#include "game/defence/ZombieHsee.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/defence/BattleNames.h"

namespace game {

void ZombieHsee::zoneEnter(eng::Collider& other) {
  if (other.object().name() != names::barrierCopy) return;
  Enemy->speed = 0;
  anim->setBool("attack", true);
}

void ZombieHsee::zoneExit(eng::Collider& other) {
  if (other.object().name() != names::barrierCopy) return;
  Enemy->speed = kWalkOnSpeed;
  anim->setBool("attack", false);
}

}  // namespace game
