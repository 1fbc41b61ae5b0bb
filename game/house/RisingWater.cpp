/*
 * Lifts the water surface a little each frame for as long as the inherited watch() returns true,
 * until it is high enough.
 */
#include "game/house/RisingWater.h"

#include "engine/core/GameClock.h"

namespace game {

void RisingWater::reflect(eng::ClassBuilder<RisingWater>& c) {
  c.inherit<MoveReveal>();
  ENG_FIELD(c, water).hint("the water surface that rises");
  ENG_FIELD(c, speed).hint("how fast it rises, in units a second");
}

void RisingWater::tick() {
  // watch() stands first so that it runs every frame, even once the water is full.
  if (watch() && water->position().y < kFullHeight)
    water->translate(placement().up() * speed * clock().deltaTime(), eng::Space::World);
}

}  // namespace game
