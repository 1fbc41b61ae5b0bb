/*
 * Turns shared keys into the agent's speed and destination each frame, so other scripts steer the
 * skeleton by writing keys.
 */
#include "game/house/EnemyBehavior.h"

#include "game/house/HouseNames.h"
#include "game/state/Keys.h"

namespace game {

void EnemyBehavior::begin() {
  anim->setBool(house::skeletonAnim::walk, true);
  write(prefs(), key::OldSpeed, speed);
  write(prefs(), key::EnemySpeed, speed);
}

void EnemyBehavior::tick() {
  speed = read(prefs(), key::EnemySpeed);
  axenum = read(prefs(), key::axenum1);
  Enemy->speed = axenum > 0 ? 0 : speed;
  stopset = read(prefs(), key::stopset);
  stopset2 = read(prefs(), key::stopset2);
  looknum = read(prefs(), key::looknum);
  // Comes after the axe check so that a halt wins: "EnemySpeed" 2.1 with "axenum1" 0 and "stopset"
  // 1 gives 0.
  if (stopset != 0) Enemy->speed = 0;
  Enemy->setDestination(stopset2 != 0 ? pp->position() : player->position());
}

}  // namespace game
