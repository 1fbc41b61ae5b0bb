/*
 * Reads the stored mission name at begin and loads that scene, or the first mission when it is
 * empty.
 */
#include "game/flow/MissionLoader.h"

#include "engine/content/SceneLoader.h"
#include "game/flow/SceneNames.h"
#include "game/state/Keys.h"

namespace game {

void CurrentSceneLoader::begin() {
  // Held in a local because the view passed to loadScene points into it.
  const std::string current = read(prefs(), key::LvlName);
  loader().loadScene(current.empty() ? scene::mission : std::string_view(current));
}

}  // namespace game
