#pragma once
// A scene's settings: the "settings" object of its file (fallLimit, gravity, gravity2D,
// navigation, render), kept with the scene for its scene systems to read when they prepare.
#include <nlohmann/json.hpp>

namespace eng {

class Scene;

// The scene's settings; an empty object for a scene whose file has none, or one made in code.
const nlohmann::json& sceneSettings(const Scene& scene);

}  // namespace eng
