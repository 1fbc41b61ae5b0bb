#include "game/flow/DelayedFreeze.h"

#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "game/flow/PlayStart.h"
#include "game/state/TimeScale.h"

namespace game {

void DelayedFreeze::reflect(eng::ClassBuilder<DelayedFreeze>& c) {
  ENG_OP(c, time0);
  ENG_OP(c, lift);
}

void DelayedFreeze::begin() { callLater("time0", 1); }

void DelayedFreeze::time0() {
  // A start button pressed within that second has set play going: the freeze would stop it.
  const PlayStart& start = scene().shared<PlayStart>();
  if (start.started || start.leaving) return;
  clock().timeScale = timescale::kDelayedFreeze;
}

void DelayedFreeze::lift() {
  // Before the freeze or after it; only the start's own: a pause or a fallen castle keeps theirs.
  scene().shared<PlayStart>().leaving = true;
  if (clock().timeScale == timescale::kDelayedFreeze) clock().timeScale = timescale::kRunning;
}

}  // namespace game
