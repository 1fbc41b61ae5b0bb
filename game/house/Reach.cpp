/*
 * Two tests that keep no state: one compares a distance with a limit, the other reads the halt
 * flag afresh on each call.
 */
#include "game/house/Reach.h"

#include "game/state/Keys.h"

namespace game {

bool withinReach(const eng::Placement& a, const eng::Placement& b, float reach) {
  return eng::distance(a.position(), b.position()) <= reach;
}

bool kidCaught(const eng::PrefStore& prefs) { return read(prefs, key::stopset) != 0; }

}  // namespace game
