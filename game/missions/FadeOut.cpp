/*
 * Looks the loader up on each call, so callers keep only its object.
 */
#include "game/missions/FadeOut.h"

#include "game/flow/LoadingScreens.h"
#include "game/throwing/Required.h"

namespace game {

void fadeOut(const eng::SceneObject& loadScript) { required<loadingScreen>(loadScript, "loadingScreen").OnFadeComplete(); }

}  // namespace game
