#pragma once
// The two analytics events of a mission, each with its level label (LevelLabel.h): game started
// when a mission begins, game finished when it is won (completed) or a person catches the player
// or the bandit (not completed). The score is always 0.
#include <string>
#include <string_view>

namespace eng {
class Runtime;
}  // namespace eng

namespace game {

namespace analyticsEvent {
inline constexpr std::string_view gameStarted = "game_started";
inline constexpr std::string_view gameFinished = "game_finished";
}  // namespace analyticsEvent

void sendGameStarted(eng::Runtime& runtime, const std::string& label);
void sendGameFinished(eng::Runtime& runtime, bool completed, const std::string& label);

}  // namespace game
