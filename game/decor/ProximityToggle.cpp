/*
 * Each tick compares the distance to player with the limit and sets room's state outright, so one
 * test both shows and hides it.
 */
#include "game/decor/ProximityToggle.h"

namespace game {

void ProximityToggle::reflect(eng::ClassBuilder<ProximityToggle>& c) {
  ENG_FIELD(c, player).hint("whose nearness it watches");
  ENG_FIELD(c, room).hint("what it shows while player is near");
  ENG_FIELD(c, distance).hint("room shows while player is this near (metres, the boundary included)");
}

void ProximityToggle::tick() { room->setActive(eng::distance(placement().position(), player->position()) <= distance); }

}  // namespace game
