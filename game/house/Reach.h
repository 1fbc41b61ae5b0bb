#pragma once
// Whether the player is within reach of the skull, the mummy or a hint.
#include "engine/core/Placement.h"

namespace game {

// Within reach of the player: the straight-line distance, all three axes, at most `reach`.
bool withinReach(const eng::Placement& a, const eng::Placement& b, float reach);

}  // namespace game
