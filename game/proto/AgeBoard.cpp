/*
 * Rebuilds the label from the roller's current age each tick, so a new draw shows without any
 * notification.
 */
#include "game/proto/AgeBoard.h"

namespace game {

void AgeBoard::reflect(eng::ClassBuilder<AgeBoard>& c) {
  ENG_FIELD(c, roller).hint("the ageRoller whose age it shows");
  ENG_FIELD(c, text).hint("the label it writes");
  ENG_FIELD(c, caption).hint("written before the age");
}

// Age 0 means nothing drawn yet: 0 gives "AGE ?", 37 gives "AGE 37".
void AgeBoard::tick() { text->text = caption + (roller->currentAge() > 0 ? std::to_string(roller->currentAge()) : "?"); }

}  // namespace game
