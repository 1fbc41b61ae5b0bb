/*
 * Switches a walker between attacking and walking as it enters and leaves a barrier's zone,
 * setting the agent's speed and the animator's bool together so that the two agree. Objects of
 * other names are ignored.
 */
#include "game/defence/BarrierAttacker.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/defence/BattleNames.h"

namespace game {

void BarrierAttacker::reflect(eng::ClassBuilder<BarrierAttacker>& c) {
  ENG_FIELD(c, Enemy).hint("the walker's agent");
  ENG_FIELD(c, anim).hint("bool \"attack\"");
}

void BarrierAttacker::zoneEnter(eng::Collider& other) {
  if (other.object().name() != names::barrierCopy) return;
  Enemy->speed = 0;
  anim->setBool("attack", true);
}

void BarrierAttacker::zoneExit(eng::Collider& other) {
  if (other.object().name() != names::barrierCopy) return;
  Enemy->speed = kWalkOnSpeed;
  anim->setBool("attack", false);
}

}  // namespace game
