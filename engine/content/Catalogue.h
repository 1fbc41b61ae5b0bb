#pragma once
// The catalogue: every scene, prefab and resource file of the game, indexed once by name when
// the program starts. Names that come from data (a saved scene name, a button) are looked up
// here and nowhere else; no name from data is ever used as a file path.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Catalogue {
 public:
  Catalogue() = default;
  // Indexes <root>/scenes/*.json, <root>/prefabs/*.json and the other folders of resources
  // (materials/...) of each root in order; the first root's project.json names the layers.
  // A name found twice is an error (std::runtime_error naming both files).
  static Catalogue scan(const std::vector<std::filesystem::path>& roots);

  const std::filesystem::path* scene(std::string_view name) const;
  const std::filesystem::path* prefab(std::string_view name) const;
  // A resource by its path, "Materials/OutlineMask" = <root>/materials/OutlineMask.json.
  const std::filesystem::path* resource(std::string_view path) const;
  std::vector<std::string> sceneNames() const;
  std::vector<std::string> prefabNames() const;
  // The names of the resources in one folder ("Strings" gives "en", "ru"), sorted.
  std::vector<std::string> resourceNames(std::string_view folder) const;

  // Layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI", and the
  // project's own from 8 up.
  std::optional<int> layer(std::string_view name) const;
  std::string layerName(int layer) const;

  // Adds entries by hand (tests).
  void addScene(std::string name, std::filesystem::path file) { scenes_[std::move(name)] = std::move(file); }
  void addPrefab(std::string name, std::filesystem::path file) { prefabs_[std::move(name)] = std::move(file); }

 private:
  void readProject(const std::filesystem::path& file);

  std::map<std::string, std::filesystem::path, std::less<>> scenes_, prefabs_, resources_;
  std::map<int, std::string> layers_{{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
};

// How deep content JSON may nest: far more than any scene needs (an object in a scene is two
// levels per generation of children), far less than would exhaust a loader's stack.
constexpr std::size_t kMaxJsonDepth = 256;
// Reads a JSON file with comments allowed; parse errors, numbers past a double and nesting past
// kMaxJsonDepth become ContentErrors naming `file`.
nlohmann::json readJsonFile(const std::filesystem::path& file);
nlohmann::json parseJsonText(const std::string& text, const std::string& file);

}  // namespace eng
