/*
 * Polls the level it shares with PowerBar every frame and switches two hint objects by it, without
 * writing the level itself. begin hides both hints; tick then runs a single countdown for `word`
 * and works out `warning` afresh from the level alone.
 */
#include "game/throwing/PowerCoach.h"

#include "engine/core/GameClock.h"
#include "game/state/Keys.h"
#include "game/throwing/PowerBar.h"

namespace game {

void PowerCoach::reflect(eng::ClassBuilder<PowerCoach>& c) {
  ENG_FIELD(c, word).hint("shown a while when the bar first drains: what the power is");
  ENG_FIELD(c, warning).hint("shown from `lowAt` left until the bar is empty");
  ENG_FIELD(c, wordFor).hint("seconds the first word shows");
  ENG_FIELD(c, wordWaves).hint("the first word shows up to this wave");
  ENG_FIELD(c, lowAt).hint("the share of the bar left from which the warning shows");
}

void PowerCoach::begin() {
  word->setActive(false);
  warning->setActive(false);
}

void PowerCoach::tick() {
  const float level = PowerBar::fill(runtime());
  // The flag is set even past `wordWaves`, so the wave is read once, at the first drain.
  if (!drained_ && level < 1) {
    drained_ = true;
    if (read(prefs(), key::wave) <= wordWaves) {
      word->setActive(true);
      wordLeft_ = wordFor;
    }
  }
  if (wordLeft_ > 0) {
    wordLeft_ -= clock().deltaTime();
    // With the defaults the word goes after 4 s, or as soon as the level reaches 0.25, so it makes
    // room for the warning in the same tick.
    if (wordLeft_ <= 0 || level <= lowAt) {
      wordLeft_ = 0;
      word->setActive(false);
    }
  }
  warning->setActive(level <= lowAt && level > 0);
}

}  // namespace game
