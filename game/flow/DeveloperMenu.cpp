/*
 * Each button operation loads one fixed scene at once, without the loading panel or its one-second
 * wait.
 */
#include "game/flow/DeveloperMenu.h"

#include "engine/content/SceneLoader.h"
#include "game/state/SceneNames.h"

namespace game {

void DeveloperMenu::reflect(eng::ClassBuilder<DeveloperMenu>& c) {
  ENG_OP(c, Scene1);
  ENG_OP(c, Scene2);
  ENG_OP(c, Scene3);
  ENG_OP(c, Scene4);
  ENG_OP(c, Scene5);
  ENG_OP(c, Scene6);
  ENG_OP(c, Back);
}

// The numbers follow the campaign's order, from the location of waves 1-7 to that of waves 24-27.
void DeveloperMenu::Scene1() { loader().loadScene(scene::FirstLocation); }
void DeveloperMenu::Scene2() { loader().loadScene(scene::SecondLocation); }
void DeveloperMenu::Scene3() { loader().loadScene(scene::cityDay); }
void DeveloperMenu::Scene4() { loader().loadScene(scene::cityNight); }
void DeveloperMenu::Scene5() { loader().loadScene(scene::GraveDay); }
void DeveloperMenu::Scene6() { loader().loadScene(scene::GraveNight); }
// Loads a fixed scene, whichever one was open before.
void DeveloperMenu::Back() { loader().loadScene(scene::MenuForDeveloping); }

}  // namespace game
