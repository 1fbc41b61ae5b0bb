/*
 * Zone events record what is in the water and tick decides on the stun, so the skeleton and
 * "electro" may enter in either order. The "stopset2" key carries the stun to EnemyBehavior, which
 * changes the destination, and to hesee, which ignores the skeleton's touch meanwhile.
 */
#include "game/house/ElectricWater.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/house/HouseNames.h"
#include "game/state/Keys.h"

namespace game {

void electricityHurt::zoneEnter(eng::Collider& other) {
  const std::string& name = other.object().name();
  if (name == house::Skeleton) skelin = true;
  if (name == house::electro) {
    elwater->setActive(true);
    electronum = 1;
  }
}

void electricityHurt::zoneExit(eng::Collider& other) {
  const std::string& name = other.object().name();
  if (name == house::electro) {
    elwater->setActive(false);
    electronum = 0;
  }
  if (name == house::Skeleton) skelin = false;
}

void electricityHurt::tick() {
  if (electronum == 1 && skelin && specnum == 1) {
    skelanim->setTrigger(house::skeletonAnim::dead);
    skelanim->setBool(house::skeletonAnim::walk, false);
    write(prefs(), key::stopset2, 1);
    callLater("skelawake", kStun);
    // Spends the single stun; otherwise the trigger and another wake-up would be issued every
    // frame.
    specnum = specnum - 1;
  }
}

void electricityHurt::skelawake() {
  skelanim->setBool(house::skeletonAnim::walk, true);
  write(prefs(), key::stopset2, 0);
}

}  // namespace game
