#pragma once
// The wave the save holds, given a meaning whatever is stored (a hand-edited or damaged save):
// the nearest wave the game plays. Nothing, a negative number or minus infinity is 0 (no wave yet:
// the fresh start, which stores 1); a fraction is the whole wave below it, the one whose location
// it already opened (7.9 plays wave 7 in the first location); from 28 up, plus infinity included,
// it is 28 (the campaign is over: the start-up loader opens the menu). NaN cannot be stored; it
// reads 0.
#include "engine/prefs/PrefStore.h"

namespace game {

float meaningOfStoredWave(float stored);
// Reads "wave", storing its meaning in its place when that differs, so every reader after it
// sees the same wave.
float storedWave(eng::PrefStore& prefs);

}  // namespace game
