/*
 * Packs mission start and finish into events for the runtime's analytics; callers supply the
 * label, so it must be read before the save advances.
 */
#include "game/missions/MissionAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"

namespace game {

void sendGameStarted(eng::Runtime& runtime, const std::string& label) {
  runtime.analytics().send(analyticsEvent::gameStarted, {{"label", label}});
}

void sendGameFinished(eng::Runtime& runtime, bool completed, const std::string& label) {
  constexpr int kScore = 0;  // missions keep no score
  // Wins and losses share this event and differ in completed.
  runtime.analytics().send(analyticsEvent::gameFinished, {{"completed", completed}, {"score", kScore}, {"label", label}});
}

}  // namespace game
