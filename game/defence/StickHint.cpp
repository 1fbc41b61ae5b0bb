/*
 * Latches the first hold of the stick and on each tick shows the hint only before it.
 */
#include "game/defence/StickHint.h"

namespace game {

void StickHint::reflect(eng::ClassBuilder<StickHint>& c) {
  ENG_FIELD(c, stick).hint("the joystick a thumb is to take");
  ENG_FIELD(c, hint).hint("shown until the stick is first held");
}

void StickHint::tick() {
  taken_ = taken_ || stick->held();
  hint->setActive(!taken_);
}

}  // namespace game
