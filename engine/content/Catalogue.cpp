/*
 * Walks the content roots into sorted maps from name to file, then answers lookups from those maps
 * without touching the disk again. Scenes, prefabs and resources share one indexing routine and
 * differ only in map and key prefix. The maps are shared by all roots, so a later root adds names
 * but cannot replace one. JSON reading stands apart from the index: readJsonFile loads the bytes
 * and parseJsonText checks syntax and depth, and the project file that names the layers goes
 * through both.
 */
#include "engine/content/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/content/ContentError.h"
#include "engine/core/NumberText.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for bytes past ASCII.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A folder that does not exist adds nothing and is no error. Subfolders become part of the key:
// with an empty prefix, scenes/a/b.json is stored as "a/b".
void indexFolder(const fs::path& dir, std::map<std::string, fs::path, std::less<>>& into, const std::string& prefix) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  std::vector<fs::path> files;
  for (auto& e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Directory iteration has no fixed order; sorting makes the same duplicate be reported on each
  // run.
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    // The iterator's paths lie under `dir` as written: relative to it lexically, with no look at the
    // file system for each (fs::relative resolves both paths, a walk per file in the browser's).
    std::string key = prefix + f.lexically_relative(dir).replace_extension().generic_string();
    // emplace leaves an existing entry alone, so on a clash `it` still holds the earlier file and
    // the message can name both.
    auto [it, fresh] = into.emplace(key, f);
    if (!fresh) throw std::runtime_error("\"" + key + "\" is defined twice: " + it->second.string() + " and " + f.string());
  }
}
}  // namespace

nlohmann::json parseJsonText(const std::string& text, const std::string& file) {
  nlohmann::json doc;
  try {
    // The two flags keep exceptions on and let the parser skip comments.
    doc = nlohmann::json::parse(text, nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {  // syntax, and numbers past a double (1e400)
    throw ContentError(file, "", std::string("valid JSON (") + e.what() + ")");
  }
  // Loaders walk the data recursively: nesting deeper than any scene needs is refused first,
  // iteratively, so no walk can run out of stack.
  std::vector<std::pair<const nlohmann::json*, std::size_t>> todo{{&doc, 1}};
  // The pointers refer into `doc`, which must not change during this loop. The root counts as
  // depth 1 and scalars are skipped before the check, so 256 nested arrays pass and a 257th is
  // refused.
  while (!todo.empty()) {
    auto [j, depth] = todo.back();
    todo.pop_back();
    if (!j->is_structured()) continue;
    if (depth > kMaxJsonDepth)
      throw ContentError(file, "", "JSON nested at most " + std::to_string(kMaxJsonDepth) + " levels deep");
    for (const auto& child : *j) todo.emplace_back(&child, depth + 1);
  }
  return doc;
}

nlohmann::json readJsonFile(const fs::path& file) {
  // Opening at the end lets tellg give the size for the buffer; the seek back to 0 must come
  // before the read.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw ContentError(file.generic_string(), "", "a readable file");
  std::string text(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
    throw ContentError(file.generic_string(), "", "a readable file");
  return parseJsonText(text, file.generic_string());
}

Catalogue Catalogue::scan(const std::vector<fs::path>& roots) {
  Catalogue c;
  bool first = true;
  for (const fs::path& root : roots) {
    // A content root that is not there (a misspelt $CASTLEDROP_CONTENT) is told as that, not as
    // the scenes it would have held.
    std::error_code missing;
    if (!fs::is_directory(root, missing))
      throw ContentError(root.generic_string(), "", "a content folder (with scenes/ and prefabs/), and there is none");
    indexFolder(root / "scenes", c.scenes_, "");
    indexFolder(root / "prefabs", c.prefabs_, "");
    std::error_code ec;
    if (fs::is_directory(root, ec))
      for (auto& e : fs::directory_iterator(root, ec)) {
        std::string dir = e.path().filename().string();
        if (!e.is_directory() || dir == "scenes" || dir == "prefabs") continue;
        // Only the folder name is lowered, as resource() does with its query, so the two must stay
        // in step.
        indexFolder(e.path(), c.resources_, lower(dir) + "/");
      }
    if (first && fs::exists(root / "project.json")) c.readProject(root / "project.json");
    first = false;
  }
  return c;
}

void Catalogue::readProject(const fs::path& file) {
  const std::string name = file.generic_string();
  nlohmann::json p = readJsonFile(file);
  if (!p.is_object()) throw ContentError(name, "", "an object with \"layers\"");
  for (auto& [k, v] : p.items())
    if (k != "layers") throw ContentError(name, "/" + k, "only \"layers\"");
  if (!p.contains("layers")) return;
  if (!p["layers"].is_object()) throw ContentError(name, "/layers", "an object of layer names by number");
  for (auto& [k, v] : p["layers"].items()) {
    // A key that is not an integer becomes -1 and falls into the same range error as a negative
    // one.
    const int n = readInt<int>(k).value_or(-1);
    if (n < 0 || n > 31)
      throw ContentError(name, "/layers/" + k, "a layer number 0..31 as the key");
    if (!v.is_string() || v.get<std::string>().empty()) throw ContentError(name, "/layers/" + k, "a layer name");
    // A name names one layer: content looks layers up by name, and a second one would be lost.
    for (auto& [other, taken] : layers_)
      if (other != n && taken == v.get<std::string>())
        throw ContentError(name, "/layers/" + k,
                           "a layer name no other layer has (\"" + taken + "\" is layer " + std::to_string(other) + ")");
    layers_[n] = v.get<std::string>();
  }
}

const fs::path* Catalogue::scene(std::string_view name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second;
}

const fs::path* Catalogue::prefab(std::string_view name) const {
  auto it = prefabs_.find(name);
  return it == prefabs_.end() ? nullptr : &it->second;
}

// "Materials/OutlineMask" is looked up as "materials/OutlineMask"; the part after the first slash
// keeps its case. A path without a slash gives null.
const fs::path* Catalogue::resource(std::string_view path) const {
  auto slash = path.find('/');
  if (slash == std::string_view::npos) return nullptr;
  std::string key = lower(std::string(path.substr(0, slash))) + std::string(path.substr(slash));
  auto it = resources_.find(key);
  return it == resources_.end() ? nullptr : &it->second;
}

std::vector<std::string> Catalogue::sceneNames() const {
  std::vector<std::string> out;
  for (auto& [k, v] : scenes_) out.push_back(k);
  return out;
}

std::vector<std::string> Catalogue::prefabNames() const {
  std::vector<std::string> out;
  for (auto& [k, v] : prefabs_) out.push_back(k);
  return out;
}

std::vector<std::string> Catalogue::resourceNames(std::string_view folder) const {
  const std::string prefix = lower(std::string(folder)) + "/";
  std::vector<std::string> out;
  // Keys with one prefix are neighbours in the sorted map, so the walk starts at the first and
  // stops at the first that differs.
  for (auto it = resources_.lower_bound(prefix); it != resources_.end() && it->first.starts_with(prefix); ++it)
    out.push_back(it->first.substr(prefix.size()));
  return out;
}

std::optional<int> Catalogue::layer(std::string_view name) const {
  for (auto& [i, n] : layers_)
    if (n == name) return i;
  return std::nullopt;
}

// A layer without a name gives its number as text, 9 as "9".
std::string Catalogue::layerName(int layer) const {
  auto it = layers_.find(layer);
  return it == layers_.end() ? std::to_string(layer) : it->second;
}

}  // namespace eng
