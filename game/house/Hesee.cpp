/*
 * Sorts what enters the player's zone by object name: fatal contacts go to caught or burnt, doors
 * are turned and markers recorded. Both fatal paths share hurt, so the first contact of either
 * kind shuts out the rest. The "stopset" key they write makes EnemyBehavior stand still, and tick
 * copies "stopset2" for zoneEnter to test.
 */
#include "game/house/Hesee.h"

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/house/HouseNames.h"
#include "game/state/Keys.h"

namespace game {
namespace {
constexpr float kGoAfter = 6;  // seconds from wake to go
}

void hesee::begin() {
  stopset = 0;
  write(prefs(), key::stopset, 0);
  clock().timeScale = 1;
}

void hesee::tick() { stopset2 = read(prefs(), key::stopset2); }

void hesee::endPanel() {
  EndCont->setActive(true);
  smoke->setActive(true);
  blade->play();
  footsteps->pause();
}

// The skeleton's or the ghost's blow.
void hesee::caught() {
  log("That it is!");
  hurt += 1;
  // The first contact raises hurt from 0 to 1 and passes; the second increment below makes it 2,
  // so the next contact counts 3 and returns here.
  if (hurt != 1) return;
  write(prefs(), key::stopset, 1);
  skeletonanim->setTrigger(house::skeletonAnim::attack);
  hurt += 1;
  anim->setTrigger(house::playerAnim::axe);
  write(prefs(), key::stopset, 1);
  endPanel();
  instantiate(*blood, placement().position());
}

// The deadly "Zemo ".
void hesee::burnt() {
  log("That it is!");
  hurt += 1;
  if (hurt != 1) return;
  blood->setActive(true);
  stopset = 1;
  write(prefs(), key::stopset, 1);
  skeletonanim->setTrigger(house::skeletonAnim::attack);
  skeletonanim->setBool(house::skeletonAnim::walk, false);
  hurt += 1;
  anim->setTrigger(house::playerAnim::axe);
  endPanel();
}

void hesee::zoneEnter(eng::Collider& other) {
  eng::SceneObject& by = other.object();
  const std::string& name = by.name();
  if ((name == house::Ghost || name == house::Skeleton) && stopset2 == 0) caught();

  const float* angle = name == house::doorController           ? &dY
                       : name == house::AnotherdoorController  ? &adY
                       : name == house::doorController2        ? &dY2
                       : name == house::AnotherdoorController2 ? &adY2
                                                               : nullptr;
  // Null means the name is no door. The angle is set outright, not added, so touching a door again
  // leaves it where it is.
  if (angle) {
    log("That it is!");
    by.placement().setEulerAngles({0, *angle, 0});
  }

  if (name == house::Zemo) burnt();

  // A name that is no marker gives 0 and skips the block. "checker3" stores 3, and the last marker
  // touched counts, not the highest.
  if (const int n = house::checkerNumber(name)) {
    destroy(by);
    checknum = static_cast<float>(n);
    write(prefs(), key::checknum, checknum);
    if (n == 1) instantiate(*stars, placement().position());
  }

  if (name == house::conf) confetti->setActive(true);
}

void hesee::wake() {
  anim->setTrigger(house::playerAnim::wake);
  callLater("go", kGoAfter);
}

void hesee::go() {
  anim->setTrigger(house::playerAnim::go);
  // Lifts the halt, so EnemyBehavior gives the skeleton its speed again unless "axenum1" is above
  // 0.
  write(prefs(), key::stopset, 0);
}

}  // namespace game
