#include "game/GameSetup.h"

#include "engine/content/Registry.h"

namespace game {

void registerGame(eng::Registry& registry) { (void)registry; }

}  // namespace game
