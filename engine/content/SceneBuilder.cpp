#include "engine/content/SceneBuilder.h"


#include "engine/content/ContentBuilder.h"
#include "engine/content/ContentError.h"

namespace eng {
namespace {
using json = nlohmann::json;

// Every prefab named anywhere in `j` (instances and template references), with the JSON pointer
// of its first mention.
void collectPrefabNames(const json& j, const json::json_pointer& at, std::map<std::string, std::string>& out) {
  if (j.is_object()) {
    auto it = j.find("prefab");
    if (it != j.end() && it->is_string()) out.emplace(it->get<std::string>(), (at / "prefab").to_string());
    for (auto& [k, v] : j.items()) collectPrefabNames(v, at / k, out);
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i) collectPrefabNames(j[i], at / i, out);
  }
}

void parsePrefabs(const Catalogue& cat, ParsedScene& out, const json& from, const std::string& fromFile) {
  std::map<std::string, std::string> names;
  collectPrefabNames(from, json::json_pointer(), names);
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
