/*
 * Resolves the mission's scene name and loads it directly, without a loading panel.
 */
#include "game/flow/CurrentMissionLoader.h"

#include "engine/content/SceneLoader.h"
#include "game/flow/CurrentMission.h"

namespace game {

void CurrentMissionLoader::begin() { loader().loadScene(currentMission(*this)); }

}  // namespace game
