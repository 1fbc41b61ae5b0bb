/*
 * Blinks an object through two delayed calls that schedule each other by name, a 5.1 s cycle.
 */
#include "game/missions/Blinker.h"

namespace game {

void Blinker::reflect(eng::ClassBuilder<Blinker>& c) {
  ENG_FIELD(c, back).hint("the object that blinks");
  ENG_OP(c, off);
  ENG_OP(c, on);
}

// Nothing here shows back before the first on, so the scene must start with it active.
void Blinker::begin() { callLater("off", kShown); }

void Blinker::off() {
  back->setActive(false);
  callLater("on", kHidden);
}

void Blinker::on() {
  back->setActive(true);
  callLater("off", kShown);
}

}  // namespace game
