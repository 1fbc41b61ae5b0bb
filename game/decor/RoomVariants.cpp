/*
 * Draws a variant for each of two rooms in begin, then switches rooms and surfaces as the run
 * advances. tick reads the progress key afresh each time and acts on its exact value, so while the
 * value stays the same it merely sets the same states again.
 */
#include "game/decor/RoomVariants.h"

#include "engine/core/Random.h"
#include "game/state/Keys.h"

namespace game {

void RoomVariants::reflect(eng::ClassBuilder<RoomVariants>& c) {
  ENG_FIELD(c, lr).hint("the first room's variant 0, waiting switched off");
  ENG_FIELD(c, lr180).hint("the first room's variant 1, waiting switched off");
  ENG_FIELD(c, br).hint("the second room's variant 0, waiting switched off");
  ENG_FIELD(c, br1).hint("the second room's variant 1, waiting switched off");
  ENG_FIELD(c, planelr).hint("the surface of lr, waiting switched off");
  ENG_FIELD(c, planelr1).hint("the surface of lr180, waiting switched off");
  ENG_FIELD(c, planebr).hint("the surface of br, waiting switched off");
  ENG_FIELD(c, planebr1).hint("the surface of br1, waiting switched off");
}

void RoomVariants::begin() {
  lrnum_ = random().range(0, 2);
  if (lrnum_ == 0) {
    lr->setActive(true);
    planelr->setActive(true);
  } else {
    lr180->setActive(true);
    planelr1->setActive(true);
  }
  brnum_ = random().range(0, 2);
  write(prefs(), key::brnum, brnum_);
  if (brnum_ == 0) br->setActive(true);
  else br1->setActive(true);
}

void RoomVariants::tick() {
  const float reached = read(prefs(), key::rl);
  // Comparing floats for equality works here because small whole numbers are held exactly.
  if (reached == 1) {
    // Uses the draw made in begin, so the surface belongs to the second room already showing.
    if (brnum_ == 0) planebr->setActive(true);
    else planebr1->setActive(true);
    // Both variants are switched off without asking which was drawn, as the other one was never
    // switched on here.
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
