#pragma once
// The mission's level label: "Level #" and the mission's number counted from 1 ("LvlNumber" + 1,
// a whole number without a decimal point). The caption shows it and the analytics events carry it
// (MissionAnalytics.h). The number only goes up from mission to mission, round the loop too.
#include <string>

namespace eng {
class PrefStore;
}  // namespace eng

namespace game {

// "Level #" followed by lvlNumber + 1.
std::string levelLabel(float lvlNumber);
// The number a won mission hands on: the next mission's own (its bandit's `LvlNumber`), or one
// past the mission just won if that is more. The missions come round again after the last, and
// their numbers go on (#4, #5, ...) instead of starting again from the next mission's own.
float nextLevelNumber(float won, float next);
// The label of the mission being played, from the saved "LvlNumber".
std::string currentLevelLabel(const eng::PrefStore& prefs);

}  // namespace game
