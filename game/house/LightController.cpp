/*
 * Turns one press into timed effects on the light, the skeleton and butstop. LightOn starts them
 * and queues Off and skelawake by name, and Off leads through shield to soff. The stun is shared
 * through the stopset2 preference, which PlayerContacts reads on each tick.
 */
#include "game/house/LightController.h"

#include "game/house/HouseNames.h"
#include "game/state/Keys.h"

namespace game {

void LightController::reflect(eng::ClassBuilder<LightController>& c) {
  ENG_FIELD(c, dirlight).hint("the light");
  ENG_FIELD(c, butstop).hint("shown from when the light goes out until 27 s later");
  ENG_FIELD(c, skelanim).hint("the skeleton's animator");
  ENG_OP(c, LightOn);
  ENG_OP(c, Off);
  ENG_OP(c, shield);
  ENG_OP(c, soff);
  ENG_OP(c, skelawake);
}

void LightController::begin() {
  // Clears a stun that an earlier run may have left in the preferences.
  stopset2_ = 0;
  write(prefs(), key::stopset2, 0);
}

void LightController::LightOn() {
  dirlight->setActive(true);
  skelanim->setTrigger(house::skeletonAnim::dead);
  skelanim->setBool(house::skeletonAnim::walk, false);
  stopset2_ = 1;
  write(prefs(), key::stopset2, 1);
  callLater("Off", kLit);
  callLater("skelawake", kStun);
  ++wakesDue_;
}

void LightController::Off() {
  dirlight->setActive(false);
  shield();
}

void LightController::shield() {
  butstop->setActive(true);
  callLater("soff", kStopShown);
}

void LightController::soff() { butstop->setActive(false); }

void LightController::skelawake() {
  // Presses at 0 and 5 s make the count 2: the wake-up at 7 s lowers it to 1 and returns, and the
  // one at 12 s lowers it to 0 and wakes the skeleton.
  if (wakesDue_ > 0 && --wakesDue_ > 0) return;  // a later press keeps it stunned
  skelanim->setBool(house::skeletonAnim::walk, true);
  stopset2_ = 0;
  write(prefs(), key::stopset2, 0);
}

}  // namespace game
