/*
 * Runs a panel from opening to closing: begin hides the supply and schedules the close button, and
 * Close records the panel as seen, starts the wave and brings the supply back. Only Close undoes
 * what begin hid.
 */
#include "game/defence/Introduction.h"

#include <stdexcept>
#include <string>

#include "engine/prefs/PrefStore.h"

namespace game {

void Introduction::reflect(eng::ClassBuilder<Introduction>& c, const IntroductionKind&) {
  ENG_FIELD(c, Cross).hint("the close button, hidden until CrossAppear");
  ENG_FIELD(c, fallings).hint("the throwables' supply, hidden while the panel is open");
  ENG_FIELD(c, anim).hint("trigger \"away\": the panel's exit");
  ENG_FIELD(c, NightScript).hint("carries the location's director");
  ENG_FIELD(c, NumName).hint("the key that records the closed panel");
  ENG_OP(c, CrossAppear);
  ENG_OP(c, Close);
}

void Introduction::begin() {
  callLater("CrossAppear", kCrossDelay);
  fallings->setActive(false);
}

void Introduction::CrossAppear() { Cross->setActive(true); }

void Introduction::Close() {
  prefs().setFloat(NumName, 1);
  anim->setTrigger("away");
  startWave();
  fallings->setActive(true);
}

// Starts a single wave, through the first director in waves() that the carrier has. With no
// "GraveDayScript" there but a "GarveNightScript", the brain-pitcher's panel calls "w25". A
// missing director or operation throws, so a wrongly wired scene doesn't pass unnoticed.
void Introduction::startWave() {
  eng::SceneObject& carrier = *NightScript;
  for (const IntroducedWave& w : waves())
    if (eng::Behaviour* director = carrier.behaviour(w.director)) {
      if (!director->callOperation(w.start))
        throw std::logic_error(std::string(w.director) + " has no operation " + w.start);
      return;
    }
  throw eng::MissingReference("NightScript (its director)");
}

}  // namespace game
