#pragma once
// An object's own keys in scene and prefab files: name, tag, layer, active and its placement.
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class Catalogue;
class LoadContext;
class SceneObject;

inline constexpr std::string_view kObjectPropKeys[] = {"name", "tag", "layer", "active", "position", "euler", "scale"};

// Sets the keys of kObjectPropKeys present in `j` (other keys are the caller's business).
void applyObjectProps(SceneObject& o, const nlohmann::json& j, const LoadContext& ctx, const Catalogue& catalogue);

}  // namespace eng
