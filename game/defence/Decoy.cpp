/*
 * Ticks only steer the agent; bursting and animation come from contacts alone.
 */
#include "game/defence/Decoy.h"

#include "engine/physics/Collider.h"
#include "game/defence/BattleNames.h"
#include "game/throwing/ObjectScript.h"
#include "game/throwing/Required.h"

namespace game {
// Sent again each tick, so a changed `point` takes effect on the next one.
void whitemanscript::tick() { navMan->setDestination(point); }

void whitemanscript::contactEnter(eng::Collider& other) {
  if (other.object().name() != names::zombie) return;
  required<objectscript>(other.object(), "objectscript").Burst();
  anim->setTrigger("draw");
  anim->setBool("run", true);
}

}  // namespace game
