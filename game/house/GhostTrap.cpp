/*
 * Destroys the object held in `ghost` when a collider with the ghost's exact name enters; the name
 * triggers it, the field says what goes.
 */
#include "game/house/GhostTrap.h"

#include "engine/physics/Collider.h"
#include "game/house/HouseNames.h"

namespace game {

void GhostTrap::reflect(eng::ClassBuilder<GhostTrap>& c) { ENG_FIELD(c, ghost).hint("destroyed when it floats in"); }

void GhostTrap::zoneEnter(eng::Collider& other) {
  if (other.object().name() == house::Ghost) destroy(*ghost);
}

}  // namespace game
