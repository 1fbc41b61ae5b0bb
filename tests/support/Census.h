#pragma once
// Counting and finding the live objects of a scene by name (copies are "<name>(Clone)").
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace test {

inline std::vector<eng::SceneObject*> named(const eng::Scene& scene, std::string_view name) {
  std::vector<eng::SceneObject*> out;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (o.name() == name && !o.pendingDestroy()) out.push_back(&o);
  });
  return out;
}

inline std::size_t countNamed(const eng::Scene& scene, std::string_view name) { return named(scene, name).size(); }

}  // namespace test
