/*
 * Each operation schedules the other, so one start from begin keeps an 8 s cycle going.
 */
#include "game/house/FireTrap.h"

namespace game {

void firetrap::fireOn() {
  firechecker->setActive(true);
  callLater("fireOff", kOn);
}

void firetrap::fireOff() {
  firechecker->setActive(false);
  callLater("fireOn", kOff);
}

}  // namespace game
