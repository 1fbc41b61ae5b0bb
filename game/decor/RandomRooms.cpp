/*
 * Draws one of two variants for each room in begin(), then polls the stored progress every tick
 * and switches rooms and surfaces to match.
 */
#include "game/decor/RandomRooms.h"

#include "engine/core/Random.h"
#include "game/state/Keys.h"

namespace game {

void randomrooms::begin() {
  lrnum = random().range(0, 2);
  if (lrnum == 0) {
    lr->setActive(true);
    planelr->setActive(true);
  } else {
    lr180->setActive(true);
    planelr1->setActive(true);
  }
  brnum = random().range(0, 2);
  write(prefs(), key::brnum, brnum);
  if (brnum == 0) br->setActive(true);
  else br1->setActive(true);
}

void randomrooms::tick() {
  const float reached = read(prefs(), key::rl);
  if (reached == 1) {
    if (brnum == 0) planebr->setActive(true);
    else planebr1->setActive(true);
    // Both variants are switched off, whichever was drawn. Only the surfaces go here; the first
    // room itself stays until the value is 2.
    planelr->setActive(false);
    planelr1->setActive(false);
  } else if (reached == 2) {
    lr->setActive(false);
    lr180->setActive(false);
  } else if (reached == 3) {
    br->setActive(false);
    br1->setActive(false);
  }
}

}  // namespace game
