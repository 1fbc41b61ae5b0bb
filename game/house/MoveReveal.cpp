/*
 * Measures on each tick how far mobject is from this object and switches action to match; moved()
 * returns the latest result.
 */
#include "game/house/MoveReveal.h"

namespace game {

void MoveReveal::reflect(eng::ClassBuilder<MoveReveal>& c) {
  ENG_FIELD(c, mobject).hint("the object the user moves away");
  ENG_FIELD(c, action).hint("shown while it is 2 or more away");
}

bool MoveReveal::watch() {
  const float d = eng::distance(placement().position(), mobject->position());
  away_ = d >= kAway;
  // Set on every call, not just on a change, so a switch made elsewhere lasts only until the next
  // tick.
  action->setActive(away_);
  return away_;
}

}  // namespace game
