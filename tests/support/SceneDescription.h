#pragma once
// A canonical description of what a scene file builds, to show that two ways of writing content
// make the same game: every object of the scene and of every prefab template it loaded, in tree
// order, with its name, tag, layer, own active flag and local placement, its parts and its
// behaviours (type or class and every property or field, through the registry's dumps). Siblings of one name are told apart as "name#0", "name#1"..., templates' roots as
// "template:<prefab>", in paths and in references alike.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/SceneBuilder.h"

namespace eng {
class Runtime;
class Scene;
}  // namespace eng

namespace test {

// Builds the scene `name` of the runtime's catalogue (without starting it) and describes it.
// Throws ContentError.
nlohmann::json describeScene(eng::Runtime& runtime, const std::string& name);
// The same for a scene held in memory.
nlohmann::json describeSceneText(eng::Runtime& runtime, const std::string& text);

}  // namespace test
