#include "game/house/ProximityHint.h"

#include "game/house/Reach.h"

namespace game {

void ProximityHint::reflect(eng::ClassBuilder<ProximityHint>& c) {
  ENG_FIELD(c, player);
  ENG_FIELD(c, Camera).hint("shown while the player is near");
  ENG_FIELD(c, num).hint("the distance within which it shows");
  c.op("grab", [](ProximityHint&) {});  // a button's hook the level keeps; it does nothing
}

void ProximityHint::tick() { Camera->setActive(withinReach(placement(), *player, num)); }

}  // namespace game
