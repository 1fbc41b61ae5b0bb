/*
 * Turns parsed scene content into one flat JSON description. Both public functions only differ in
 * how they parse; describeParsed then builds the scene, records every object's own name, renames
 * the objects that share one, and has describeTree walk the scene's roots and then the prefab
 * templates. The order matters: names are recorded before the renaming, and all renaming ends
 * before the first dump, so a reference dumped early carries the same path as its object dumped
 * later.
 */
#include "support/SceneDescription.h"

#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/SceneSettings.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"

namespace test {
namespace {
using nlohmann::json;

json vec(eng::Vec3 v) { return json::array({v.x, v.y, v.z}); }

// Gives siblings of one name distinct names, so that paths and the references dumped as paths
// name one object each. The scene is only described afterwards, never run.
void nameApart(const std::vector<eng::Placement*>& siblings) {
  // Counted in full before the first rename, so that the first of several twins is numbered too:
  // Wall, Door, Wall become Wall#0, Door, Wall#1.
  std::map<std::string, int> count, seen;
  for (eng::Placement* p : siblings) ++count[p->object().name()];
  for (eng::Placement* p : siblings) {
    eng::SceneObject& o = p->object();
    const std::string n = o.name();
    if (count[n] > 1) o.setName(n + "#" + std::to_string(seen[n]++));
  }
  // Each parent's children are counted by themselves: equal names under different parents already
  // have different paths.
  for (eng::Placement* p : siblings) nameApart(p->children());
}

void describeTree(const eng::Placement& at, const eng::Registry& reg,
                  const std::map<const eng::SceneObject*, std::string>& names, json& out) {
  const eng::SceneObject& o = at.object();
  const eng::Quat r = at.localRotation();
  // "path" holds the name made distinct, "name" the one recorded before; at() throws for an object
  // that was not recorded.
  json d = {{"path", o.path()},
            {"name", names.at(&o)},
            {"tag", o.tag()},
            {"layer", o.layer()},
            {"active", o.activeSelf()},
            {"position", vec(at.localPosition())},
            {"rotation", json::array({r.x, r.y, r.z, r.w})},
            {"scale", vec(at.localScale())},
            {"parts", json::array()},
            {"behaviours", json::array()}};
  for (auto& p : o.parts()) {
    const eng::PartType* type = reg.part(p->typeName());
    // A part whose type the registry doesn't know is still listed, with null for its values.
    d["parts"].push_back({{"type", p->typeName()}, {"values", type ? type->dump(*p) : json(nullptr)}});
  }
  for (auto& b : o.behaviours()) {
    json fields = json::object();
    if (const eng::BehaviourClass* cls = b->behaviourClass())
      for (const eng::FieldInfo& f : cls->fields) fields[f.name] = f.dump(*b);
    d["behaviours"].push_back({{"class", b->className()}, {"fields", fields}});
  }
  // Pushed before the children are visited, so a parent precedes its descendants in the list.
  out.push_back(std::move(d));
  for (const eng::Placement* c : at.children()) describeTree(*c, reg, names, out);
}

json describeParsed(eng::Runtime& runtime, const eng::ParsedScene& parsed) {
  std::unique_ptr<eng::Scene> scene = runtime.makeScene(parsed.name);
  eng::buildScene(*scene, parsed, runtime.registry(), runtime.loader().catalogue());

  std::map<const eng::SceneObject*, std::string> names;
  std::vector<eng::Placement*> roots;
  for (eng::SceneObject* r : scene->roots()) roots.push_back(&r->placement());
  std::vector<eng::Placement*> templates;
  for (auto& [prefab, file] : parsed.prefabs)
    if (eng::SceneObject* t = scene->templateNamed(prefab)) templates.push_back(&t->placement());
  // The lambda receives itself as `self`, since it can't call itself by name.
  const auto remember = [&](auto& self, const eng::Placement& p) -> void {
    names[&p.object()] = p.object().name();
    for (const eng::Placement* c : p.children()) self(self, *c);
  };
  for (auto* p : roots) remember(remember, *p);
  for (auto* p : templates) remember(remember, *p);

  nameApart(roots);
  for (auto& [prefab, file] : parsed.prefabs)
    if (eng::SceneObject* t = scene->templateNamed(prefab)) {
      // A template's root takes its name from the prefab's key, so only what lies beneath it goes
      // through nameApart.
      t->setName("template:" + prefab);
      nameApart(t->placement().children());
    }

  json objects = json::array();
  for (auto* p : roots) describeTree(*p, runtime.registry(), names, objects);
  for (auto* p : templates) describeTree(*p, runtime.registry(), names, objects);
  return {{"scene", parsed.name}, {"settings", eng::sceneSettings(*scene)}, {"objects", std::move(objects)}};
}
}  // namespace

json describeScene(eng::Runtime& runtime, const std::string& name) {
  return describeParsed(runtime, eng::parseScene(runtime.loader().catalogue(), name));
}

json describeSceneText(eng::Runtime& runtime, const std::string& text) {
  return describeParsed(runtime, eng::parseSceneText(runtime.loader().catalogue(), "Text", text));
}

}  // namespace test
