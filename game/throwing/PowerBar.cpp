#include "game/throwing/PowerBar.h"

#include <utility>

#include "engine/core/GameClock.h"
#include "engine/runtime/Runtime.h"
#include "game/state/TimeScale.h"

namespace game {
namespace {
// The program-wide level, one of the game's two shared values.
struct PowerLevel {
  float Fill = 1;
};
}  // namespace

float& powerBar::Fill(eng::Runtime& runtime) { return runtime.shared<PowerLevel>().Fill; }

void powerBar::begin() { Fill(runtime()) = 1; }

void powerBar::tick() {
  const float level = Fill(runtime());
  Bar->fillAmount = level;
  if (level > 0) return;
  // Empty: joystick control.
  handcam->setActive(false);
  handcanv->setActive(false);
  handbutton->setActive(false);
  joycam->setActive(true);
  joycanv->setActive(true);
  player2->setActive(false);
  player1->setActive(true);
  // The game runs on at the switch; setting it running every frame would undo the pause button
  // and the freeze of a fallen castle.
  if (!std::exchange(switched_, true)) clock().timeScale = timescale::kRunning;
}

}  // namespace game
