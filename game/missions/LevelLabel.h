#pragma once
// The mission's level label: "Level #" and the mission's number counted from 1 ("LvlNumber" + 1,
// a whole number without a decimal point). The caption shows it and the analytics events carry it
// (MissionAnalytics.h).
#include <string>

namespace eng {
class PrefStore;
}  // namespace eng

namespace game {

// "Level #" followed by lvlNumber + 1.
std::string levelLabel(float lvlNumber);
// The label of the mission being played, from the saved "LvlNumber".
std::string currentLevelLabel(const eng::PrefStore& prefs);

}  // namespace game
