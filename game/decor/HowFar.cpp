/*
 * Measures the distance to the player every tick and sets the room's active state from it.
 */
#include "game/decor/HowFar.h"

namespace game {

void howfar::tick() { room->setActive(eng::distance(placement().position(), player->position()) <= distance); }

}  // namespace game
