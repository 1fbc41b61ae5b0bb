#pragma once
// What a field or part loader needs while it reads scene data: where it is (for errors), how to
// turn a reference path into an object of the file being loaded, and the scene's templates.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"

namespace eng {

class Scene;
class SceneObject;
class Placement;
class Registry;

class LoadContext {
 public:
  using json = nlohmann::json;
  // Finds the template object of a prefab by name, loading it into the scene on first use.
  using TemplateSource = std::function<SceneObject*(const std::string& prefab, LoadContext& at)>;

  LoadContext(Scene& scene, Registry& registry, std::string file, Placement* base, TemplateSource templates)
      : scene_(&scene), registry_(&registry), file_(std::move(file)), base_(base), templates_(std::move(templates)) {}

  Scene& scene() const { return *scene_; }
  Registry& registry() const { return *registry_; }
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  Placement* base() const { return base_; }

  // A context for a nested JSON location.
  LoadContext at(std::string_view key) const {
    LoadContext c = *this;
    c.path_ += '/';
    for (char ch : key) {
      if (ch == '~') c.path_ += "~0";
      else if (ch == '/') c.path_ += "~1";
      else c.path_ += ch;
    }
    return c;
  }
  LoadContext at(std::size_t index) const { return at(std::to_string(index)); }
  LoadContext withBase(Placement* base, std::string file) const {
    LoadContext c = *this;
    c.base_ = base;
    c.file_ = std::move(file);
    c.path_.clear();
    return c;
  }

  [[noreturn]] void fail(const std::string& expected) const { throw ContentError(file_, path_, expected); }

  // An object named by a path of this file: in a scene from the scene's roots
  // ("Canvas/EndPanel"), in a prefab from the prefab's root ("." is the root itself).
  SceneObject& resolvePath(std::string_view path) const;
  // A field value naming an object: a path string, {"prefab": "name"} for a template, or null.
  SceneObject* resolveObject(const json& value) const;

 private:
  Scene* scene_;
  Registry* registry_;
  std::string file_;
  std::string path_;
  Placement* base_;
  TemplateSource templates_;
};

}  // namespace eng
