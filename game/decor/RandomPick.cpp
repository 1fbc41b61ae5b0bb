/*
 * Draws one index in begin, switches on that object and keeps the index for choice().
 */
#include "game/decor/RandomPick.h"

#include <string>

#include "engine/core/Random.h"

namespace game {

void RandomPick::reflect(eng::ClassBuilder<RandomPick>& c) {
  // Names count from 1, so hits[0] is "hit1".
  for (std::size_t i = 0; i < kChoices; ++i)
    c.element("hit" + std::to_string(i + 1), &RandomPick::hits, i).hint("one of the objects it may switch on");
}

void RandomPick::begin() {
  num_ = random().range(0, static_cast<int>(hits.size()));
  hits[static_cast<std::size_t>(num_)]->setActive(true);
}

}  // namespace game
