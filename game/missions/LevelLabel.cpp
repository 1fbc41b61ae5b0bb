/*
 * Converts between the saved mission number, counted from 0, and what the player sees.
 */
#include "game/missions/LevelLabel.h"

#include <algorithm>

#include "engine/core/NumberText.h"
#include "game/state/Keys.h"

namespace game {

// A saved 0 reads "Level #1".
std::string levelLabel(float lvlNumber) { return "Level #" + eng::fixedText(lvlNumber + 1); }

// (0, 1) gives 1; (2, 0) gives 3.
float nextLevelNumber(float won, float next) { return std::max(next, won + 1); }

std::string currentLevelLabel(const eng::PrefStore& prefs) { return levelLabel(read(prefs, key::LvlNumber)); }

}  // namespace game
