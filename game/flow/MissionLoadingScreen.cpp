/*
 * Looks the mission up only when the load starts, so the name stored by then decides.
 */
#include "game/flow/MissionLoadingScreen.h"

#include "game/flow/CurrentMission.h"

namespace game {

void MissionLoadingScreen::reflect(eng::ClassBuilder<MissionLoadingScreen>& c) { c.inherit<FadeLoader>(); }

void MissionLoadingScreen::chooseScene() { SceneName = currentMission(*this); }

}  // namespace game
