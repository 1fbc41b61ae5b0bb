#pragma once
// The current rescue mission: the scene stored in "LvlName", or the first one, "mission", while
// none is stored. A stored name that is not a scene of the game (a damaged or foreign save) opens
// nothing of its own: a warning names it and the first mission opens instead.
// CurrentSceneLoader opens the current mission as it begins, wherever a scene places it;
// MissionLoadingScreen is the menu's way in: behind the loading panel and its bar, as a battle
// hands over, it loads the current mission (MISSIONS presses its OnFadeComplete).
#include <string>

#include "engine/core/Behaviour.h"
#include "game/flow/LoadingScreens.h"

namespace game {

// The scene to open for the current mission (warns when the stored name is no scene).
std::string currentMission(const eng::Behaviour& asking);

class CurrentSceneLoader final : public eng::Behaviour {
 public:
  void begin() override;
};

class MissionLoadingScreen final : public FadeLoader {
 private:
  void chooseScene() override { SceneName = currentMission(*this); }
};

}  // namespace game
