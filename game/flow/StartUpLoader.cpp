/*
 * Chooses the scene from the saved wave, then goes on through the inherited fade loader.
 */
#include "game/flow/StartUpLoader.h"

#include <string>

#include "engine/core/NumberText.h"
#include "game/state/LocationForWave.h"
#include "game/state/StoredWave.h"

namespace game {

void StartUpLoader::reflect(eng::ClassBuilder<StartUpLoader>& c) { c.inherit<FadeLoader>(); }

void StartUpLoader::begin() {
  // SceneName has to be settled before OnFadeComplete; an empty result leaves it as it was.
  if (auto location = startUpLocationForWave(storedWave(prefs()))) SceneName = std::string(*location);
  OnFadeComplete();
}

void StartUpLoader::progressShown(float value) { log(eng::fixedText(value)); }

}  // namespace game
