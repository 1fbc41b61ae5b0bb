/*
 * Draws an index from 0 to 7 and activates that entry of hits.
 */
#include "game/decor/RandomHit.h"

#include "engine/core/Random.h"

namespace game {

void randomhit::begin() {
  num = random().range(0, static_cast<int>(hits.size()));
  hits[static_cast<std::size_t>(num)]->setActive(true);
}

}  // namespace game
