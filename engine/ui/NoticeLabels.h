#pragma once
// How the runtime's notices look on the screen: a small white line each at the top of the game's
// screen, over a dark copy for contrast, on top of everything else drawn.
#include "engine/core/Notices.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Gui.h"

namespace eng {

// Adds the labels of the notices to `gui` (GUI space of a screen of `screen` pixels).
void addNoticeLabels(const Notices& notices, Vec2 screen, Gui& gui);

}  // namespace eng
