/*
 * Sends the agent to `point` anew each tick, so a changed `point` is taken up on the next one.
 * Solid contacts and zone entries both go through meet, which reacts to zombies alone, so either
 * kind of touch has the same effect.
 */
#include "game/defence/Decoy.h"

#include "engine/physics/Collider.h"
#include "game/defence/BattleNames.h"
#include "game/state/CallByName.h"

namespace game {

void Decoy::reflect(eng::ClassBuilder<Decoy>& c) {
  ENG_FIELD(c, point).hint("where it walks to");
  ENG_FIELD(c, anim).hint("trigger \"draw\", bool \"run\"");
  ENG_FIELD(c, navMan).hint("its agent");
}

void Decoy::tick() { navMan->setDestination(point); }

void Decoy::contactEnter(eng::Collider& other) { meet(other); }

void Decoy::zoneEnter(eng::Collider& other) { meet(other); }

void Decoy::meet(eng::Collider& other) {
  if (other.object().name() != names::zombie) return;
  call(other.object(), cls::objectscript, "Burst");
  anim->setTrigger("draw");
  anim->setBool("run", true);
}

}  // namespace game
