/*
 * Reads the stored choice and wave once and only ever switches objects on, so all four must start
 * hidden in the scene.
 */
#include "game/shop/ThingButtonAppear.h"

#include "game/state/Keys.h"

namespace game {

void thingButtonAppear::begin() {
  const float chosen = read(prefs(), key::ChooseToolNum);
  if (chosen == 1) fireBut->setActive(true);
  if (chosen == 2) barrierBut->setActive(true);
  if (chosen == 3) whitemanBut->setActive(true);
  if (read(prefs(), key::wave) >= kToolsFromWave) toolsPanel->setActive(true);
}

}  // namespace game
