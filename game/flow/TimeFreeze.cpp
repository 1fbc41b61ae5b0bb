/*
 * Sets the clock to the delayed-freeze scale one second after the object begins.
 */
#include "game/flow/TimeFreeze.h"

#include "engine/core/GameClock.h"
#include "game/flow/TimeScale.h"

namespace game {

void timeTo0::begin() { callLater("time0", 1); }

void timeTo0::time0() { clock().timeScale = timescale::kDelayedFreeze; }

}  // namespace game
