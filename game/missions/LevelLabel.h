#pragma once
// The mission's level label, "Level #" and the mission's number counted from 1 ("LvlNumber" + 1,
// a whole number without a decimal point), and the two analytics events that carry it: game
// started when a mission begins, game finished when it is won (completed) or a person catches the
// player or the bandit (not completed). The score is always 0.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

namespace eng {
class PrefStore;
class Runtime;
}  // namespace eng

namespace game {

namespace analyticsEvent {
inline constexpr std::string_view gameStarted = "game_started";
inline constexpr std::string_view gameFinished = "game_finished";
}  // namespace analyticsEvent

// "Level #" followed by lvlNumber + 1.
std::string levelLabel(float lvlNumber);
// The label of the mission being played, from the saved "LvlNumber".
std::string currentLevelLabel(const eng::PrefStore& prefs);

void sendGameStarted(eng::Runtime& runtime, const std::string& label);
void sendGameFinished(eng::Runtime& runtime, bool completed, const std::string& label);

// textLevelNumScript: shows the label on the caption and its dark copy when the mission begins,
// and reports that the game started.
class textLevelNumScript final : public eng::Behaviour {
 public:
  eng::Ref<eng::TextLabel> TextBack;
  eng::Ref<eng::TextLabel> TextMain;

  void begin() override;
};

}  // namespace game
