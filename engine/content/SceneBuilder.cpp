/*
 * Parses a scene together with the prefabs it reaches, then builds its objects from the result.
 * Parsing starts from the prefab names in the scene's own document and follows each prefab's names
 * in turn, filling one map shared by the whole walk. It needs no Scene to exist yet; buildScene
 * takes the finished ParsedScene and has ContentBuilder fill the Scene.
 */
#include "engine/content/SceneBuilder.h"

#include "engine/content/ContentBuilder.h"
#include "engine/content/ContentError.h"

namespace eng {
namespace {
using json = nlohmann::json;

void parsePrefabs(const Catalogue& cat, ContentFiles& files, ParsedScene& out, const ContentFiles::File& from,
                  const std::string& fromFile) {
  for (const std::string& n : from.prefabs) {
    // A name is stored before its own prefabs are followed, so this test also ends the recursion
    // on a cycle: with a using b and b using a, the second a is skipped.
    if (out.prefabs.count(n)) continue;
    const auto* file = cat.prefab(n);
    if (!file) throw ContentError(fromFile, from.pointerOf(n), "a prefab of the catalogue (\"" + n + "\" is none)");
    const auto read = files.read(*file);
    // std::map keeps its elements in place, so this reference stays valid while the recursion adds
    // more prefabs.
    auto& stored = out.prefabs.emplace(n, ParsedFile{file->generic_string(), read->doc}).first->second;
    parsePrefabs(cat, files, out, *read, stored.file);
  }
}
}  // namespace

ParsedScene parseScene(const Catalogue& catalogue, const std::string& name, ContentFiles* files) {
  const auto* file = catalogue.scene(name);
  if (!file) throw ContentError(name, "", "a scene of the catalogue");
  ContentFiles once;
  ContentFiles& from = files ? *files : once;
  ParsedScene out;
  out.name = name;
  const auto read = from.read(*file);
  out.scene = {file->generic_string(), read->doc};
  parsePrefabs(catalogue, from, out, *read, out.scene.file);
  return out;
}

ParsedScene parseSceneText(const Catalogue& catalogue, const std::string& name, const std::string& text) {
  ParsedScene out;
  out.name = name;
  const ContentFiles::File read = ContentFiles::of(parseJsonText(text, name));
  out.scene = {name, read.doc};
  ContentFiles files;
  parsePrefabs(catalogue, files, out, read, out.scene.file);
  return out;
}

void buildScene(Scene& scene, const ParsedScene& parsed, Registry& registry, const Catalogue& catalogue) {
  ContentBuilder(scene, parsed, registry, catalogue).buildRoots(*parsed.scene.doc, parsed.scene.file);
}

}  // namespace eng
