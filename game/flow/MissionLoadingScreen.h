#pragma once
// MissionLoadingScreen: the menu's way into the rescue missions. Behind the loading panel and its
// bar, as a battle hands over, it loads the current mission (CurrentMission.h); MISSIONS presses
// its OnFadeComplete.
#include "game/flow/FadeLoader.h"

namespace game {

class MissionLoadingScreen final : public FadeLoader {
 public:
  static void reflect(eng::ClassBuilder<MissionLoadingScreen>& c);

 private:
  void chooseScene() override;
};

}  // namespace game
