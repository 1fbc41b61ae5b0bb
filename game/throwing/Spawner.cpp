#include "game/throwing/Spawner.h"

#include "engine/core/Random.h"

namespace game {

void spawner::begin() { callLater("spawnObj", timeBetween); }

void spawner::spawnObj() {
  hanger = random().range(0, static_cast<int>(kThrowableTemplates));
  const Template& chosen = hangers[static_cast<std::size_t>(hanger)];
  // The rhythm goes on even if the scene left this template out; the empty field is reported.
  callLater("spawnObj", timeBetween);
  instantiate(*chosen, placement().position());
}

}  // namespace game
