/*
 * Limits the stored wave to whole numbers from 0 to 28.
 */
#include "game/state/StoredWave.h"

#include <cmath>

#include "game/state/Keys.h"

namespace game {
namespace {
constexpr float kAfterTheCampaign = 28;
}  // namespace

float meaningOfStoredWave(float stored) {
  // NaN needs its own test: every comparison with it is false, so it would slip past both limits.
  if (std::isnan(stored) || stored <= 0) return 0;
  if (stored >= kAfterTheCampaign) return kAfterTheCampaign;
  return std::floor(stored);
}

float storedWave(eng::PrefStore& prefs) {
  const float stored = read(prefs, key::wave);
  const float meant = meaningOfStoredWave(stored);
  if (meant != stored && prefs.has(key::wave.name)) write(prefs, key::wave, meant);
  return meant;
}

}  // namespace game
