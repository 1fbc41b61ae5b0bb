/*
 * One distance check a tick drives both the reveal and the rising water.
 */
#include "game/house/MovedObject.h"

#include "engine/core/GameClock.h"

namespace game {

bool whenyoumoveobject::watch() {
  const float d = eng::distance(placement().position(), mobject->position());
  hasPlayer = d >= kAway;
  action->setActive(hasPlayer);
  return hasPlayer;
}

void waterpluselectro::tick() {
  // watch() stands first so that `action` is still updated once the water is full.
  if (watch() && water->position().y < kFullHeight)
    water->translate(placement().up() * speed * clock().deltaTime(), eng::Space::World);
}

}  // namespace game
