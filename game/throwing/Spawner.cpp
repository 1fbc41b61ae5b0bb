#include "game/throwing/Spawner.h"

#include <string>

#include "engine/core/Random.h"

namespace game {

void Spawner::reflect(eng::ClassBuilder<Spawner>& c) {
  ENG_FIELD(c, hanger).hint("the template drawn last, 0-31");
  ENG_FIELD(c, timeBetween).hint("seconds between two copies, and before the first");
  for (std::size_t i = 0; i < kThrowableTemplates; ++i)
    c.element("hanger" + std::to_string(i), &Spawner::hangers, i).hint("one of the 32 templates it draws from, evenly");
  ENG_OP(c, spawnObj);
}

void Spawner::begin() { callLater("spawnObj", timeBetween); }

void Spawner::spawnObj() {
  hanger = random().range(0, static_cast<int>(kThrowableTemplates));
  const Template& chosen = hangers[static_cast<std::size_t>(hanger)];
  // The rhythm goes on even if the scene left this template out; the empty field is reported.
  callLater("spawnObj", timeBetween);
  instantiate(*chosen, placement().position());
}

}  // namespace game
