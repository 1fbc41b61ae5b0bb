#include "game/throwing/PowerBar.h"

#include "engine/core/GameClock.h"
#include "game/flow/TimeScale.h"

namespace game {
namespace {
// Deliberately program-wide: the power bar's level outlives the scenes (a level without a power
// bar leaves it as the last one left it). One of the game's two shared static values; nothing
// else in the game is global.
float gFill = 1;
}  // namespace

float& powerBar::Fill() { return gFill; }

void powerBar::begin() { Fill() = 1; }

void powerBar::tick() {
  Bar->fillAmount = Fill();
  if (Fill() > 0) return;
  // Empty: joystick control, and the game keeps running even if something paused it.
  handcam->setActive(false);
  handcanv->setActive(false);
  handbutton->setActive(false);
  joycam->setActive(true);
  joycanv->setActive(true);
  player2->setActive(false);
  player1->setActive(true);
  clock().timeScale = timescale::kRunning;
}

}  // namespace game
