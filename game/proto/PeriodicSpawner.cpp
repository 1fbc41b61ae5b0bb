/*
 * Each spawn books the next one, so begin only has to start the chain. A changed `every` takes
 * effect from the next booking; with the defaults, copies come at about 0, 2 and 4 seconds.
 */
#include "game/proto/PeriodicSpawner.h"

namespace game {

void PeriodicSpawner::reflect(eng::ClassBuilder<PeriodicSpawner>& c) {
  ENG_FIELD(c, original).hint("what it copies");
  ENG_FIELD(c, every).hint("seconds between copies");
  ENG_FIELD(c, firstAfter).hint("seconds before the first copy");
  ENG_OP(c, spawn);
}

void PeriodicSpawner::begin() { callLater("spawn", firstAfter); }

void PeriodicSpawner::spawn() {
  instantiate(*original, placement().position(), placement().rotation());
  callLater("spawn", every);
}

}  // namespace game
