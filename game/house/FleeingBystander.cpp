/*
 * Runs the bystander's flight: the skeleton's entry starts the animation, the scream and the
 * stored "run" flag, and the delayed backtook clears the animation and the flag.
 */
#include "game/house/FleeingBystander.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/house/HouseNames.h"
#include "game/state/Keys.h"

namespace game {

void FleeingBystander::reflect(eng::ClassBuilder<FleeingBystander>& c) {
  ENG_FIELD(c, anim).hint("its bool \"run\" is set while it flees");
  ENG_FIELD(c, scream);
  ENG_OP(c, backtook);
}

// The flag lives in the save, so a 1 left by a flight that was cut short is cleared here.
void FleeingBystander::begin() { write(prefs(), key::run, 0); }

void FleeingBystander::zoneEnter(eng::Collider& other) {
  if (other.object().name() != house::Skeleton) return;
  anim->setBool(house::runParameter, true);
  callLater("backtook", kFlight);
  scream->play();
  write(prefs(), key::run, 1);
}

void FleeingBystander::backtook() {
  anim->setBool(house::runParameter, false);
  write(prefs(), key::run, 0);
}

}  // namespace game
