#pragma once
// The wave the save holds, given a meaning whatever is stored (a hand-edited or damaged save):
// the nearest wave the game plays. Nothing, a negative number or minus infinity is 0 (no wave yet:
// the fresh start, which stores 1); a fraction is the nearest whole wave (halves up); above the
// campaign's last wave (27), plus infinity included, is 28 (the campaign is over: the start-up
// loader opens the menu). NaN cannot be stored; it reads 0.
#include "engine/prefs/PrefStore.h"

namespace game {

float meaningOfStoredWave(float stored);
// Reads "wave", storing its meaning in its place when that differs, so every reader after it
// sees the same wave.
float storedWave(eng::PrefStore& prefs);

}  // namespace game
