/*
 * Two timed calls queue each other, giving a cycle of 5 + 0.1 = 5.1 s.
 */
#include "game/missions/Blink.h"

namespace game {

void checkback::begin() { callLater("off", kShown); }

void checkback::off() {
  back->setActive(false);
  callLater("on", kHidden);
}

void checkback::on() {
  back->setActive(true);
  callLater("off", kShown);
}

}  // namespace game
