#pragma once
// How a mission ends in a reload: the fade loader (loadingScreen) on the scene's LoadScript
// object shows its panel and opens the scene it names a second later.
namespace eng {
class SceneObject;
}

namespace game {

// Calls OnFadeComplete of the loadingScreen on `loadScript` (a scene without one is at fault).
void fadeOut(const eng::SceneObject& loadScript);

}  // namespace game
