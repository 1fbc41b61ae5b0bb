#include "game/defence/Introduction.h"

#include <stdexcept>
#include <string>

#include "engine/prefs/PrefStore.h"

namespace game {

std::span<const IntroducedWave> ZpmbieInteraction::waves() const {
  static constexpr IntroducedWave w[] = {{"NightwaveScript", "w8"}};
  return w;
}

std::span<const IntroducedWave> BigZpmbieInteraction::waves() const {
  static constexpr IntroducedWave w[] = {{"cityDayScript", "w8"}};
  return w;
}

std::span<const IntroducedWave> BrainPitcherZombieInteraction::waves() const {
  static constexpr IntroducedWave w[] = {{"GraveDayScript", "w21"}, {"GarveNightScript", "w25"}};
  return w;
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
