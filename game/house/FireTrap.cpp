/*
 * Keeps the fire cycling by having fireOn and fireOff schedule each other: lit at 1 s, out at 5 s,
 * lit again at 9 s.
 */
#include "game/house/FireTrap.h"

namespace game {

void FireTrap::reflect(eng::ClassBuilder<FireTrap>& c) {
  ENG_FIELD(c, firechecker).hint("the fire with its zone");
  ENG_OP(c, fireOn);
  ENG_OP(c, fireOff);
}

void FireTrap::fireOn() {
  firechecker->setActive(true);
  callLater("fireOff", kOn);
}

void FireTrap::fireOff() {
  firechecker->setActive(false);
  callLater("fireOn", kOff);
}

}  // namespace game
