/*
 * Adds a second scene name to the fade loader and settles the choice just before the load starts.
 */
#include "game/flow/LoadingScreen.h"

#include "engine/core/Random.h"

namespace game {

void LoadingScreen::reflect(eng::ClassBuilder<LoadingScreen>& c) {
  c.inherit<FadeLoader>();
  ENG_FIELD(c, SceneName2).hint("the other scene it may load, drawn evenly with SceneName");
}

void LoadingScreen::chooseScene() {
  // The draw gives 0 or 1; on 0 SceneName stays as it is.
  if (random().range(0, 2) == 1) SceneName = SceneName2;
}

}  // namespace game
