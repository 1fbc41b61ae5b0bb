#include "engine/content/SceneBuilder.h"

#include <string_view>
#include <vector>

#include "engine/content/ContentBuilder.h"
#include "engine/content/ContentError.h"

namespace eng {
namespace {
using json = nlohmann::json;

// Every prefab named anywhere in `j` (instances and template references), with the JSON pointer
// of its first mention. `at` is the way down to `j`; a pointer is spelled out only for a name
// seen for the first time.
struct Way {
  const Way* up;
  std::string_view key;
  std::size_t index;
};

std::string pointerOf(const Way* w) {
  json::json_pointer p;
  std::vector<const Way*> steps;
  for (; w && w->up; w = w->up) steps.push_back(w);
  for (auto it = steps.rbegin(); it != steps.rend(); ++it)
    p = (*it)->key.data() ? p / std::string((*it)->key) : p / (*it)->index;
  return p.to_string();
}

void collectPrefabNames(const json& j, const Way& at, std::map<std::string, std::string, std::less<>>& out) {
  if (j.is_object()) {
    auto it = j.find("prefab");
    if (it != j.end() && it->is_string()) {
      const std::string& name = it->get_ref<const std::string&>();
      if (out.find(name) == out.end()) {
        const Way here{&at, "prefab", 0};
        out.emplace(name, pointerOf(&here));
      }
    }
    for (auto& [k, v] : j.items()) collectPrefabNames(v, Way{&at, k, 0}, out);
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i) collectPrefabNames(j[i], Way{&at, {}, i}, out);
  }
}

void parsePrefabs(const Catalogue& cat, ParsedScene& out, const json& from, const std::string& fromFile) {
  std::map<std::string, std::string, std::less<>> names;
  const Way top{nullptr, {}, 0};
  collectPrefabNames(from, top, names);
  for (const auto& [n, pointer] : names) {
    if (out.prefabs.count(n)) continue;
    const auto* file = cat.prefab(n);
    if (!file) throw ContentError(fromFile, pointer, "a prefab of the catalogue (\"" + n + "\" is none)");
    ParsedFile pf{file->generic_string(), readJsonFile(*file)};
    auto& stored = out.prefabs.emplace(n, std::move(pf)).first->second;
    parsePrefabs(cat, out, stored.doc, stored.file);
  }
}
}  // namespace

ParsedScene parseScene(const Catalogue& catalogue, const std::string& name) {
  const auto* file = catalogue.scene(name);
  if (!file) throw ContentError(name, "", "a scene of the catalogue");
  ParsedScene out;
  out.name = name;
  out.scene = {file->generic_string(), readJsonFile(*file)};
  parsePrefabs(catalogue, out, out.scene.doc, out.scene.file);
  return out;
}

ParsedScene parseSceneText(const Catalogue& catalogue, const std::string& name, const std::string& text) {
  ParsedScene out;
  out.name = name;
  out.scene = {name, parseJsonText(text, name)};
  parsePrefabs(catalogue, out, out.scene.doc, out.scene.file);
  return out;
}

void buildScene(Scene& scene, const ParsedScene& parsed, const Catalogue& catalogue) {
  ContentBuilder(scene, parsed, catalogue).buildRoots(parsed.scene.doc, parsed.scene.file);
}

}  // namespace eng
