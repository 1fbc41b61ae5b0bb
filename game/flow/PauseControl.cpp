/*
 * Switches the time scale and the two controls together on each press, and starts the scene with
 * the clock running.
 */
#include "game/flow/PauseControl.h"

#include "engine/core/GameClock.h"
#include "game/state/TimeScale.h"

namespace game {

void PauseControl::reflect(eng::ClassBuilder<PauseControl>& c) {
  ENG_FIELD(c, Pause);
  ENG_FIELD(c, Continue);
  ENG_OP(c, pauseGame);
}

void PauseControl::begin() { clock().timeScale = timescale::kRunning; }

void PauseControl::pauseGame() {
  // The flag, not the clock, picks the branch: under the freeze of DelayedFreeze the first press
  // still pauses, and the second sets the game running.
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
