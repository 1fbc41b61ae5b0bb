#include "game/flow/DelayedFreeze.h"

#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "game/flow/PlayStart.h"
#include "game/state/TimeScale.h"

namespace game {

void DelayedFreeze::reflect(eng::ClassBuilder<DelayedFreeze>& c) { ENG_OP(c, time0); }

void DelayedFreeze::begin() { callLater("time0", 1); }

void DelayedFreeze::time0() {
  // A start button pressed within that second has set play going: the freeze would stop it.
  if (scene().shared<PlayStart>().started) return;
  clock().timeScale = timescale::kDelayedFreeze;
}

}  // namespace game
