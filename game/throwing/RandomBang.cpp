/*
 * Draws one index when the object begins, plays the effect at that place in the list and logs the
 * index.
 */
#include "game/throwing/RandomBang.h"

#include <string>

#include "engine/core/Random.h"

namespace game {

void RandomBang::reflect(eng::ClassBuilder<RandomBang>& c) {
  ENG_FIELD(c, Bangs).hint("the variants; at least one");
}

void RandomBang::begin() {
  const int index = random().range(0, static_cast<int>(Bangs.size()));
  // at() throws for an index outside the list, which with an empty list is any index.
  Bangs.at(static_cast<std::size_t>(index))->play();
  log(std::to_string(index));
}

}  // namespace game
