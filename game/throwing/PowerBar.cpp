#include "game/throwing/PowerBar.h"

#include <utility>

#include "engine/core/GameClock.h"
#include "engine/core/NumberText.h"
#include "engine/runtime/Runtime.h"
#include "game/state/Keys.h"
#include "game/state/TimeScale.h"

namespace game {
namespace {
// The program-wide level, one of the game's two shared values.
struct PowerLevel {
  float fill = 1;
};
}  // namespace

void PowerBar::reflect(eng::ClassBuilder<PowerBar>& c) {
  ENG_FIELD(c, handcam).hint("camera of hand control");
  ENG_FIELD(c, handcanv).hint("interface of hand control");
  ENG_FIELD(c, joycam).hint("camera of joystick control");
  ENG_FIELD(c, joycanv).hint("interface of joystick control");
  ENG_FIELD(c, handbutton).hint("the button of hand control");
  ENG_FIELD(c, Bar).hint("shows the level");
  ENG_FIELD(c, player1).hint("the player figure of joystick control");
  ENG_FIELD(c, player2).hint("the player figure of hand control");
}

float& PowerBar::fill(eng::Runtime& runtime) { return runtime.shared<PowerLevel>().fill; }

void PowerBar::begin() { fill(runtime()) = 1; }

void PowerBar::tick() {
  const float level = fill(runtime());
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
  if (!std::exchange(switched_, true)) {
    clock().timeScale = timescale::kRunning;
    log("hands tired at wave " + eng::fixedText(read(prefs(), key::wave)));
  }
}

}  // namespace game
