/*
 * Stuns the skeleton through the "stopset2" key and lets delayed calls undo it. One chain runs
 * from Off through shield to soff for the light and butstop; skelawake ends the stun separately.
 */
#include "game/house/LightController.h"

#include "game/house/HouseNames.h"
#include "game/state/Keys.h"

namespace game {

void lightcontroller::begin() {
  stopset2 = 0;
  write(prefs(), key::stopset2, 0);
}

void lightcontroller::LightOn() {
  dirlight->setActive(true);
  skelanim->setTrigger(house::skeletonAnim::dead);
  skelanim->setBool(house::skeletonAnim::walk, false);
  stopset2 = 1;
  write(prefs(), key::stopset2, 1);
  callLater("Off", kLit);
  callLater("skelawake", kStun);
  ++wakesDue;
}

void lightcontroller::Off() {
  dirlight->setActive(false);
  shield();
}

void lightcontroller::shield() {
  butstop->setActive(true);
  callLater("soff", kStopShown);
}

void lightcontroller::soff() { butstop->setActive(false); }

void lightcontroller::skelawake() {
  // With presses at 0 s and 3 s, wakesDue is 2: the wake-up at 7 s lowers it to 1 and returns, and
  // the one at 10 s ends the stun.
  if (wakesDue > 0 && --wakesDue > 0) return;  // a later press keeps it stunned
  skelanim->setBool(house::skeletonAnim::walk, true);
  stopset2 = 0;
  write(prefs(), key::stopset2, 0);
}

}  // namespace game
