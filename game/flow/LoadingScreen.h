#pragma once
// LoadingScreen ("loadingScreen"): the fade loader the wave directors and the missions hand over
// to (they call its OnFadeComplete). It loads one of its two scene names, drawn at random.
#include <string>

#include "game/flow/FadeLoader.h"

namespace game {

class LoadingScreen final : public FadeLoader {
 public:
  static void reflect(eng::ClassBuilder<LoadingScreen>& c);

  LoadingScreen() { SceneName = "cityDay"; }
  std::string SceneName2 = "cityDay";

 private:
  // A fair draw between the two names; the second, once drawn, stays in SceneName.
  void chooseScene() override;
};

}  // namespace game
