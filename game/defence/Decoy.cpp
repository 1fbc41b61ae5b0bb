#include "game/defence/Decoy.h"

#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "game/defence/BattleNames.h"
#include "game/state/CallByName.h"

namespace game {
void whitemanscript::tick() { navMan->setDestination(point); }

void whitemanscript::contactEnter(eng::Collider& other) {
  if (other.object().name() != names::zombie) return;
  call(other.object(), cls::objectscript, "Burst");
  anim->setTrigger("draw");
  anim->setBool("run", true);
}

}  // namespace game
