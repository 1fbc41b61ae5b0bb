/*
 * Enters the flow behaviours in the engine's registry under string names that are separate from
 * the C++ class names: StartUpLoader goes in as "psevdoload", SceneSwitcher as "switcher".
 */
#include "game/flow/Register.h"

#include "engine/content/Registry.h"
#include "game/flow/CurrentMissionLoader.h"
#include "game/flow/DelayedFreeze.h"
#include "game/flow/DeveloperMenu.h"
#include "game/flow/FadeLoader.h"
#include "game/flow/LoadingScreen.h"
#include "game/flow/MissionLoadingScreen.h"
#include "game/flow/PauseControl.h"
#include "game/flow/SceneSwitcher.h"
#include "game/flow/SettingsPanel.h"
#include "game/flow/StartUpLoader.h"

namespace game {

void registerFlow(eng::Registry& r) {
  // Entered as a base, not as a behaviour of its own; LoadingScreen and MissionLoadingScreen take
  // over its fields and operations through inherit.
  r.base<FadeLoader>("FadeLoader");
  r.add<LoadingScreen>("loadingScreen");
  r.add<StartUpLoader>("psevdoload");
  r.add<SceneSwitcher>("switcher");
  r.add<PauseControl>("pause");
  r.add<DelayedFreeze>("timeTo0");
  r.add<DeveloperMenu>("MenuForDevelop");
  r.add<CurrentMissionLoader>("CurrentSceneLoader");
  r.add<MissionLoadingScreen>("MissionLoadingScreen");
  r.add<SettingsPanel>("settings");
}

}  // namespace game
