#include "game/shop/ToolButtons.h"

#include "game/state/Keys.h"

namespace game {

void ToolButtons::reflect(eng::ClassBuilder<ToolButtons>& c) {
  ENG_FIELD(c, fireBut).hint("tool 1");
  ENG_FIELD(c, barrierBut).hint("tool 2");
  ENG_FIELD(c, whitemanBut).hint("tool 3");
  ENG_FIELD(c, toolsPanel).hint("holds the three");
}

void ToolButtons::begin() {
  const float chosen = read(prefs(), key::ChooseToolNum);
  if (chosen == 1) fireBut->setActive(true);
  if (chosen == 2) barrierBut->setActive(true);
  if (chosen == 3) whitemanBut->setActive(true);
  showPanelFromWaveEleven();
}

// A wave reached while the battle runs (11 comes inside the field by night) shows the panel then.
void ToolButtons::tick() { showPanelFromWaveEleven(); }

void ToolButtons::showPanelFromWaveEleven() {
  if (panelShown_ || read(prefs(), key::wave) < kToolsFromWave) return;
  toolsPanel->setActive(true);
  panelShown_ = true;
}

}  // namespace game
