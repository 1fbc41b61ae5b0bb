/*
 * Tracks where a loader stands in scene data and turns reference values into objects. Contexts are
 * small values pointing into one shared store: stepping into a key or index adds a link there and
 * leaves the parent context as it was. The chain is walked when a location has to be spelled out,
 * while the base decides where object paths start.
 */
#include "engine/content/LoadContext.h"

#include <vector>

#include "engine/core/Scene.h"

namespace eng {

LoadContext::LoadContext(Scene& scene, Registry& registry, const Catalogue& catalogue, std::string file, Placement* base,
                         TemplateSource templates)
    : shared_(std::make_shared<Shared>(&scene, &registry, &catalogue, std::move(templates))), base_(base) {
  file_ = &shared_->files.emplace_back(std::move(file));
}

LoadContext LoadContext::step(std::string_view key, std::size_t index, bool isIndex) const {
  LoadContext c = *this;
  // The key is copied into the arena because the caller's view may end before the context does.
  c.step_ = &shared_->arena.make<Step>(step_, shared_->arena.copy(key), index, isIndex);
  return c;
}

LoadContext LoadContext::withBase(Placement* base, const std::string& file) const {
  LoadContext c = *this;
  c.base_ = base;
  c.step_ = nullptr;
  if (file != *file_) c.file_ = &shared_->files.emplace_back(file);
  return c;
}

std::string LoadContext::path() const {
  std::vector<const Step*> steps;
  for (const Step* s = step_; s; s = s->up) steps.push_back(s);
  std::string out;
  // Links run from the innermost step outwards, so they are printed in reverse: key "a/b", then
  // index 2, gives /a~1b/2.
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    out += '/';
    if ((*it)->isIndex) {
      out += std::to_string((*it)->index);
      continue;
    }
    for (char ch : (*it)->key) {
      if (ch == '~') out += "~0";
      else if (ch == '/') out += "~1";
      else out += ch;
    }
  }
  return out;
}

SceneObject& LoadContext::resolvePath(std::string_view path) const {
  // With a base, a path it cannot find fails; the scene is not tried as a fallback.
  if (base_) {
    if (Placement* p = base_->find(path)) return p->object();
  } else if (SceneObject* o = shared_->scene->find(path)) {
    return *o;
  }
  fail("a path to an object of this file (\"" + std::string(path) + "\" names none)");
}

SceneObject* LoadContext::resolveObject(const json& value) const {
  if (value.is_null()) return nullptr;
  if (value.is_string()) return &resolvePath(value.get<std::string>());
  if (value.is_object() && value.size() == 1 && value.contains("prefab") && value["prefab"].is_string()) {
    if (!shared_->templates) fail("no prefab here");
    LoadContext c = at("prefab");
    return shared_->templates(value["prefab"].get<std::string>(), c);
  }
  fail("a reference: a path string, {\"prefab\": \"name\"} or null");
}

}  // namespace eng
