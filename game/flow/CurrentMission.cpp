/*
 * Settles which scene name a mission loader gets. Nothing here writes the name back, so a stored
 * name that is no scene warns again at each call.
 */
#include "game/flow/CurrentMission.h"

#include "engine/content/SceneLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/runtime/Runtime.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

namespace game {

std::string currentMission(const eng::Behaviour& asking) {
  std::string stored = read(asking.prefs(), key::LvlName);
  // Tested before the scene lookup, so a save without a mission falls back with no warning.
  if (stored.empty()) return std::string(scene::mission);
  if (asking.loader().hasScene(stored)) return stored;
  asking.runtime().log().warning("the saved mission \"" + stored + "\" is not a scene of the game; opening \"" +
                                 std::string(scene::mission) + "\" instead");
  return std::string(scene::mission);
}

}  // namespace game
