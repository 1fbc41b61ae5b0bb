/*
 * Runs the panel from its opening to the start of the special wave. begin hides the supply and
 * schedules the close button; Close records the key, plays the exit and passes control to the
 * director. That director is found through the class's IntroductionKind row and called by
 * operation name.
 */
#include "game/defence/Introduction.h"

#include <stdexcept>
#include <string>

#include "engine/prefs/PrefStore.h"

namespace game {

namespace {
constexpr IntroducedWave kCreep[] = {{"NightwaveScript", "w8"}};
constexpr IntroducedWave kBigZombie[] = {{"cityDayScript", "w8"}};  // w8 starts wave 13 there
constexpr IntroducedWave kBrainPitcher[] = {{"GraveDayScript", "w21"}, {"GarveNightScript", "w25"}};
}  // namespace

std::span<const IntroductionKind> introductionKinds() {
  static constexpr IntroductionKind kinds[] = {
      {"ZpmbieInteraction", kCreep},                    // "SecondLocation"
      {"BigZpmbieInteraction", kBigZombie},             // "cityDay"
      {"BrainPitcherZombieInteraction", kBrainPitcher}, // "GraveDay" and "GraveNight"
  };
  return kinds;
}

void Introduction::begin() {
  callLater("CrossAppear", kCrossDelay);
  fallings->setActive(false);
}

void Introduction::CrossAppear() { Cross->setActive(true); }

void Introduction::Close() {
  prefs().setFloat(NumName, 1);
  anim->setTrigger("away");
  // Throws when no listed director or start operation is found; the key is stored by then and the
  // supply stays hidden.
  startWave();
  fallings->setActive(true);
}

void Introduction::startWave() {
  eng::SceneObject& carrier = *NightScript;
  // The first listed director present on the carrier is used, so the brain-pitcher's panel calls
  // w21 on a GraveDayScript and w25 on a GarveNightScript.
  for (const IntroducedWave& w : waves())
    if (eng::Behaviour* director = carrier.behaviour(w.director)) {
      if (!director->callOperation(w.start))
        throw std::logic_error(std::string(w.director) + " has no operation " + w.start);
      return;
    }
  throw eng::MissingReference("NightScript (its director)");
}

}  // namespace game
