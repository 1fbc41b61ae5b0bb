/*
 * Gives the flow behaviours, their fields and their operations string names in the registry.
 * FadeLoader is entered as a base, and the loading screens refer to it with inherit instead of
 * listing its members again. Operations are also scheduled by string elsewhere, so a name here has
 * to match its other uses.
 */
#include "game/flow/Register.h"

#include "engine/content/Registry.h"
#include "game/flow/DeveloperMenu.h"
#include "game/flow/LoadingScreens.h"
#include "game/flow/MissionLoader.h"
#include "game/flow/Pause.h"
#include "game/flow/Switcher.h"
#include "game/flow/TimeFreeze.h"

namespace game {

void registerFlow(eng::Registry& r) {
  r.base<FadeLoader>("FadeLoader")
      .field("loadslide", &FadeLoader::loadslide)
      .field("loadingPanel", &FadeLoader::loadingPanel)
      .field("SceneName", &FadeLoader::SceneName)
      .hint("the scene it loads")
      .op("OnFadeComplete", &FadeLoader::OnFadeComplete)
      .op("loadNeededScene", &FadeLoader::loadNeededScene);
  r.add<loadingScreen>("loadingScreen")
      .inherit<FadeLoader>()
      .field("SceneName2", &loadingScreen::SceneName2)
      .hint("the other scene it may load, drawn evenly with SceneName");
  r.add<psevdoload>("psevdoload").inherit<FadeLoader>();

  // startPlay is private and has no name here; buttons reach it through the three StartPanel
  // operations.
  r.add<switcher>("switcher")
      .field("StartAnim", &switcher::StartAnim)
      .field("PlayingUI", &switcher::PlayingUI)
      .field("LvlName", &switcher::LvlName)
      .field("LvlName1", &switcher::LvlName1)
      .field("preStartSound", &switcher::preStartSound)
      .op("ReAlive", &switcher::ReAlive)
      .op("Try", &switcher::Try)
      .op("menu", &switcher::menu)
      .op("dining", &switcher::dining)
      .op("school", &switcher::school)
      .op("third", &switcher::third)
      .op("RestartFL", &switcher::RestartFL)
      .op("RestartFL2", &switcher::RestartFL2)
      .op("StartPanel", &switcher::StartPanel)
      .op("StartPanel2", &switcher::StartPanel2)
      .op("StartPanel3", &switcher::StartPanel3)
      .op("shop", &switcher::shop)
      .op("backHome", &switcher::backHome);

  // isPaused_ is left out because it is run-time state: it starts false and pauseGame alone
  // changes it.
  r.add<pause>("pause").field("Pause", &pause::Pause).field("Continue", &pause::Continue).op("pauseGame", &pause::pauseGame);

  // timeTo0::begin schedules its freeze with the same string "time0", so rename both together.
  r.add<timeTo0>("timeTo0").op("time0", &timeTo0::time0);

  r.add<MenuForDevelop>("MenuForDevelop")
      .op("Scene1", &MenuForDevelop::Scene1)
      .op("Scene2", &MenuForDevelop::Scene2)
      .op("Scene3", &MenuForDevelop::Scene3)
      .op("Scene4", &MenuForDevelop::Scene4)
      .op("Scene5", &MenuForDevelop::Scene5)
      .op("Scene6", &MenuForDevelop::Scene6)
      .op("Back", &MenuForDevelop::Back);

  r.add<CurrentSceneLoader>("CurrentSceneLoader");
  // When chooseScene runs it replaces SceneName with the current mission, so a value given to that
  // inherited field does not decide what opens.
  r.add<MissionLoadingScreen>("MissionLoadingScreen").inherit<FadeLoader>();
}

}  // namespace game
