#include "engine/content/LoadContext.h"

#include "engine/core/Scene.h"

namespace eng {

SceneObject& LoadContext::resolvePath(std::string_view path) const {
  if (base_) {
    if (Placement* p = base_->find(path)) return p->object();
  } else if (SceneObject* o = scene_->find(path)) {
    return *o;
  }
  fail("a path to an object of this file (\"" + std::string(path) + "\" names none)");
}

SceneObject* LoadContext::resolveObject(const json& value) const {
  if (value.is_null()) return nullptr;
  if (value.is_string()) return &resolvePath(value.get<std::string>());
  if (value.is_object() && value.size() == 1 && value.contains("prefab") && value["prefab"].is_string()) {
    if (!templates_) fail("no prefab here");
    LoadContext c = at("prefab");
    return templates_(value["prefab"].get<std::string>(), c);
  }
  fail("a reference: a path string, {\"prefab\": \"name\"} or null");
}

}  // namespace eng
