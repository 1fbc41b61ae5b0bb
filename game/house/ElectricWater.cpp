/*
 * Stuns the skeleton when it shares the water with the electric object. The zone events only
 * record who is in the water and switch the sparks; tick compares the records, so it does not
 * matter which of the two enters first.
 */
#include "game/house/ElectricWater.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/house/HouseNames.h"
#include "game/state/Keys.h"

namespace game {

void ElectricWater::reflect(eng::ClassBuilder<ElectricWater>& c) {
  ENG_FIELD(c, skelanim).hint("the skeleton's animator");
  ENG_FIELD(c, elwater).hint("the sparks shown while the electric thing is in the water");
  ENG_OP(c, skelawake);
  c.op("electricity", [](ElectricWater&) {});  // a button's hook the level keeps; it does nothing
}

void ElectricWater::zoneEnter(eng::Collider& other) {
  const std::string& name = other.object().name();
  if (name == house::Skeleton) skelin_ = true;
  if (name == house::electro) {
    elwater->setActive(true);
    electronum_ = 1;
  }
}

void ElectricWater::zoneExit(eng::Collider& other) {
  const std::string& name = other.object().name();
  if (name == house::electro) {
    elwater->setActive(false);
    electronum_ = 0;
  }
  if (name == house::Skeleton) skelin_ = false;
}

void ElectricWater::tick() {
  if (electronum_ == 1 && skelin_ && specnum_ == 1) {
    skelanim->setTrigger(house::skeletonAnim::dead);
    skelanim->setBool(house::skeletonAnim::walk, false);
    write(prefs(), key::stopset2, 1);
    // The wake-up is timed from here and does not depend on either of them staying in the water.
    callLater("skelawake", kStun);
    // Drops from 1 to 0, which fails the test above from now on, so a later meeting still sparks
    // but stuns no more.
    specnum_ = specnum_ - 1;
  }
}

void ElectricWater::skelawake() {
  skelanim->setBool(house::skeletonAnim::walk, true);
  write(prefs(), key::stopset2, 0);
}

}  // namespace game
