#include "game/flow/DeveloperMenu.h"

#include "engine/content/SceneLoader.h"
#include "game/state/SceneNames.h"

namespace game {

void MenuForDevelop::Scene1() { loader().loadScene(scene::FirstLocation); }
void MenuForDevelop::Scene2() { loader().loadScene(scene::SecondLocation); }
void MenuForDevelop::Scene3() { loader().loadScene(scene::cityDay); }
void MenuForDevelop::Scene4() { loader().loadScene(scene::cityNight); }
void MenuForDevelop::Scene5() { loader().loadScene(scene::GraveDay); }
void MenuForDevelop::Scene6() { loader().loadScene(scene::GraveNight); }
void MenuForDevelop::Back() { loader().loadScene(scene::MenuForDeveloping); }

}  // namespace game
