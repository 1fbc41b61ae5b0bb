/*
 * Turns the shared keys into the agent's speed and destination each frame. Other behaviours steer
 * the skeleton by writing those keys, not by touching the agent.
 */
#include "game/house/SkeletonSteering.h"

#include "game/house/HouseNames.h"
#include "game/state/Keys.h"

namespace game {

void SkeletonSteering::reflect(eng::ClassBuilder<SkeletonSteering>& c) {
  ENG_FIELD(c, Enemy).hint("the skeleton's agent");
  ENG_FIELD(c, anim);
  ENG_FIELD(c, player).hint("whom it chases");
  ENG_FIELD(c, pp).hint("where it heads while stunned");
  ENG_FIELD(c, speed).hint("its normal speed, published at begin; then the last \"EnemySpeed\"");
}

void SkeletonSteering::begin() {
  anim->setBool(house::skeletonAnim::walk, true);
  write(prefs(), key::OldSpeed, speed);
  // Needed before the first tick, which overwrites `speed` with this key and would lose the
  // configured value.
  write(prefs(), key::EnemySpeed, speed);
}

void SkeletonSteering::tick() {
  speed = read(prefs(), key::EnemySpeed);
  axenum_ = read(prefs(), key::axenum1);
  Enemy->speed = axenum_ > 0 ? 0 : speed;
  stopset_ = read(prefs(), key::stopset);
  stopset2_ = read(prefs(), key::stopset2);
  looknum_ = read(prefs(), key::looknum);
  // Comes after the axe test, so a halt wins whatever the counter says.
  if (stopset_ != 0) Enemy->speed = 0;
  Enemy->setDestination(stopset2_ != 0 ? pp->position() : player->position());
}

}  // namespace game
