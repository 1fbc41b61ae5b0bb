/*
 * Toggles the clock between running and paused and swaps the two controls to match; isPaused_
 * changes together with the time scale.
 */
#include "game/flow/Pause.h"

#include "engine/core/GameClock.h"
#include "game/state/TimeScale.h"

namespace game {

// An earlier scene may have left the clock frozen.
void pause::begin() { clock().timeScale = timescale::kRunning; }

void pause::pauseGame() {
  if (isPaused_) {
    clock().timeScale = timescale::kRunning;
    isPaused_ = false;
    Pause->setActive(true);
    Continue->setActive(false);
  } else {
    clock().timeScale = timescale::kPaused;
    isPaused_ = true;
    Continue->setActive(true);
    Pause->setActive(false);
  }
}

}  // namespace game
