/*
 * Returns the scene's own settings or one static empty object, so callers need no null check.
 */
#include "engine/content/SceneSettings.h"

#include "engine/core/Scene.h"

namespace eng {

const nlohmann::json& sceneSettings(const Scene& scene) {
  static const nlohmann::json none = nlohmann::json::object();
  const nlohmann::json* settings = scene.settings();
  return settings ? *settings : none;
}

}  // namespace eng
