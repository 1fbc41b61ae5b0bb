/*
 * Reacts to named objects entering a zone. The runaway keeps its animation bool and the "run" key
 * in step, setting both on entry and clearing both in backtook; the door just turns.
 */
#include "game/house/Bystanders.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/house/HouseNames.h"
#include "game/state/Keys.h"

namespace game {

// The key is stored, so a 1 left from a flight cut short is cleared here.
void runaway::begin() { write(prefs(), key::run, 0); }

void runaway::zoneEnter(eng::Collider& other) {
  if (other.object().name() != house::Skeleton) return;
  anim->setBool(house::runParameter, true);
  callLater("backtook", kFlight);
  scream->play();
  write(prefs(), key::run, 1);
}

void runaway::backtook() {
  anim->setBool(house::runParameter, false);
  write(prefs(), key::run, 0);
}

void doorOpening::zoneEnter(eng::Collider& other) {
  if (other.object().name() != house::player) return;
  log("That it is!");
  placement().setEulerAngles({0, kOpen, 0});
}

}  // namespace game
