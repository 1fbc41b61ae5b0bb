/*
 * Reads the label once at the start and gives the same string to both texts and the analytics
 * event, so they agree.
 */
#include "game/missions/LevelCaption.h"

#include <string>

#include "game/missions/LevelLabel.h"
#include "game/missions/MissionAnalytics.h"

namespace game {

void LevelCaption::reflect(eng::ClassBuilder<LevelCaption>& c) {
  ENG_FIELD(c, TextBack);
  ENG_FIELD(c, TextMain);
}

void LevelCaption::begin() {
  const std::string label = currentLevelLabel(prefs());
  TextBack->text = label;
  TextMain->text = label;
  sendGameStarted(runtime(), label);
  log("Baaam");
}

}  // namespace game
