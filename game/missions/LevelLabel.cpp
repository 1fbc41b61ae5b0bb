#include "game/missions/LevelLabel.h"

#include <nlohmann/json.hpp>

#include "engine/core/NumberText.h"
#include "engine/runtime/Runtime.h"
#include "game/state/Keys.h"

namespace game {

std::string levelLabel(float lvlNumber) { return "Level #" + eng::fixedText(lvlNumber + 1); }

std::string currentLevelLabel(const eng::PrefStore& prefs) { return levelLabel(read(prefs, key::LvlNumber)); }

void sendGameStarted(eng::Runtime& runtime, const std::string& label) {
  runtime.analytics().send(analyticsEvent::gameStarted, {{"label", label}});
}

void sendGameFinished(eng::Runtime& runtime, bool completed, const std::string& label) {
  constexpr int kScore = 0;  // missions keep no score
  runtime.analytics().send(analyticsEvent::gameFinished, {{"completed", completed}, {"score", kScore}, {"label", label}});
}

void textLevelNumScript::begin() {
  const std::string label = currentLevelLabel(prefs());
  TextBack->text = label;
  TextMain->text = label;
  sendGameStarted(runtime(), label);
  log("Baaam");
}

}  // namespace game
