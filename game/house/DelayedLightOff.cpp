/*
 * Registers the light and the Off operation that begin schedules by name.
 */
#include "game/house/DelayedLightOff.h"

namespace game {

void DelayedLightOff::reflect(eng::ClassBuilder<DelayedLightOff>& c) {
  ENG_FIELD(c, dirlight).hint("the light it switches off");
  ENG_OP(c, Off);
}

}  // namespace game
