#pragma once
// What a field or part loader needs while it reads scene data: where it is (for errors), how to
// turn a reference path into an object of the file being loaded, and the scene's templates.
//
// A context is cheap to copy and to step into (`at`): the steps of its JSON location are kept,
// one each, in a store its family of contexts shares, and the location is spelled out as a JSON
// pointer only when something fails. Contexts made from one another (at, withBase) share that
// store and live as long as the longest of them.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/core/Arena.h"

namespace eng {

class Scene;
class SceneObject;
class Placement;
class Registry;
class Catalogue;

class LoadContext {
 public:
  using json = nlohmann::json;
  // Finds the template object of a prefab by name, loading it into the scene on first use.
  using TemplateSource = std::function<SceneObject*(const std::string& prefab, LoadContext& at)>;

  LoadContext(Scene& scene, Registry& registry, const Catalogue& catalogue, std::string file, Placement* base,
              TemplateSource templates);

  Scene& scene() const { return *shared_->scene; }
  Registry& registry() const { return *shared_->registry; }
  // The content the scene is built from (layer names, resources).
  const Catalogue& catalogue() const { return *shared_->catalogue; }
  const std::string& file() const { return *file_; }
  // The JSON pointer of this location in its file ("" at the top).
  std::string path() const;
  Placement* base() const { return base_; }

  // A context for a nested JSON location.
  LoadContext at(std::string_view key) const { return step(key, 0, false); }
  LoadContext at(std::size_t index) const { return step({}, index, true); }
  // The top of another file (or of the same one) whose paths start at `base`.
  LoadContext withBase(Placement* base, const std::string& file) const;

  [[noreturn]] void fail(const std::string& expected) const { throw ContentError(*file_, path(), expected); }

  // What `make` makes from this JSON node (and from `on`, what it builds on), made once in this
  // build: every instance of a prefab reads the same node. The value must not change after.
  template <class T, class Make>
  std::shared_ptr<const T> once(const json& node, const void* on, Make&& make) const {
    std::shared_ptr<const void>& slot = shared_->made[{&node, on}];
    if (!slot) slot = std::shared_ptr<const T>(make());
    return std::static_pointer_cast<const T>(slot);
  }

  // An object named by a path of this file: in a scene from the scene's roots
  // ("Canvas/EndPanel"), in a prefab from the prefab's root ("." is the root itself).
  SceneObject& resolvePath(std::string_view path) const;
  // A field value naming an object: a path string, {"prefab": "name"} for a template, or null.
  SceneObject* resolveObject(const json& value) const;

 private:
  struct Step {
    const Step* up;
    std::string_view key;  // in the store's arena
    std::size_t index;
    bool isIndex;
  };
  struct Shared {
    Shared(Scene* s, Registry* r, const Catalogue* c, TemplateSource t)
        : scene(s), registry(r), catalogue(c), templates(std::move(t)) {}
    Scene* scene;
    Registry* registry;
    const Catalogue* catalogue;
    TemplateSource templates;
    // Steps are many and small and all go together with the store: they and their keys are cut
    // from one arena.
    Arena arena;  // every step taken, never moved
    std::deque<std::string> files;  // every file named, never moved
    std::map<std::pair<const void*, const void*>, std::shared_ptr<const void>> made;  // by once()
  };
  LoadContext step(std::string_view key, std::size_t index, bool isIndex) const;

  std::shared_ptr<Shared> shared_;
  const std::string* file_;
  Placement* base_;
  const Step* step_ = nullptr;  // the last step of the path; null at the top of the file
};

}  // namespace eng
