#pragma once
// Whether the player is within reach of the skull, the mummy or a hint, and whether the controls
// of the moment are for him still (not once he was caught).
#include "engine/core/Placement.h"

namespace eng {
class PrefStore;
}  // namespace eng

namespace game {

// Within reach of the player: the straight-line distance, all three axes, at most `reach`.
bool withinReach(const eng::Placement& a, const eng::Placement& b, float reach);
// The chase is halted: the kid was caught ("stopset" 1) and the end panel is up.
bool kidCaught(const eng::PrefStore& prefs);

}  // namespace game
