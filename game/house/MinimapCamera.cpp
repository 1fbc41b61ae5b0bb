/*
 * Each tick takes x and z from the player and y from this object, so the camera's own height is
 * kept.
 */
#include "game/house/MinimapCamera.h"

namespace game {

void MinimapCamera::reflect(eng::ClassBuilder<MinimapCamera>& c) {
  ENG_FIELD(c, player).hint("what it stays above");
}

void MinimapCamera::tick() {
  const eng::Vec3 p = player->position();
  placement().setPosition({p.x, placement().position().y, p.z});
}

}  // namespace game
