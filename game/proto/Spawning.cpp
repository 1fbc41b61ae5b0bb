/*
 * Runs on named timers: begin sets the first, and spawn sets its own next one after copying.
 */
#include "game/proto/Spawning.h"

namespace game {

void lifetime::begin() { callLater("end", seconds); }

void lifetime::end() { destroy(object()); }

void spawnEvery::begin() { callLater("spawn", firstAfter); }

void spawnEvery::spawn() {
  instantiate(*original, placement().position(), placement().rotation());
  callLater("spawn", every);
}

}  // namespace game
