/*
 * Parses content files, keeps them for later reads and lists the prefabs each one names. The names
 * are gathered in one walk at load time. Where a name stands is worked out by a second walk, made
 * only when pointerOf() is asked.
 */
#include "engine/content/ContentFiles.h"

#include <optional>
#include <set>
#include <string_view>

#include "engine/content/Catalogue.h"

namespace eng {
namespace {
using json = nlohmann::json;

// The way down to a node; a JSON pointer is spelled out only for the mention an error names.
struct Way {
  // Links live on the stack of the recursive search and point to the caller's link, so a chain
  // must be turned into text before the search returns.
  const Way* up;
  std::string_view key;  // null for an array element
  std::size_t index;
};

std::string pointerOf(const Way* w) {
  json::json_pointer p;
  std::vector<const Way*> steps;
  for (; w && w->up; w = w->up) steps.push_back(w);
  // Steps were gathered from the leaf upwards, so they are joined in reverse: "prefab", 3,
  // "objects" becomes "/objects/3/prefab". An empty key still has non-null data, so it is not
  // taken for an array element.
  for (auto it = steps.rbegin(); it != steps.rend(); ++it)
    p = (*it)->key.data() ? p / std::string((*it)->key) : p / (*it)->index;
  return p.to_string();
}

void collectPrefabNames(const json& j, std::set<std::string, std::less<>>& out) {
  if (j.is_object()) {
    auto it = j.find("prefab");
    if (it != j.end() && it->is_string()) out.insert(it->get_ref<const std::string&>());
    for (auto& [k, v] : j.items()) collectPrefabNames(v, out);
  } else if (j.is_array()) {
    for (const json& v : j) collectPrefabNames(v, out);
  }
}

// The pointer of the first mention of `name`, in the order the names were collected; null if none.
std::optional<std::string> mentionOf(const json& j, const Way& at, std::string_view name) {
  if (j.is_object()) {
    auto it = j.find("prefab");
    if (it != j.end() && it->is_string() && it->get_ref<const std::string&>() == name) {
      const Way here{&at, "prefab", 0};
      return pointerOf(&here);
    }
    for (auto& [k, v] : j.items())
      if (auto found = mentionOf(v, Way{&at, k, 0}, name)) return found;
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i)
      if (auto found = mentionOf(j[i], Way{&at, {}, i}, name)) return found;
  }
  return std::nullopt;
}
}  // namespace

std::string ContentFiles::File::pointerOf(std::string_view prefab) const {
  const Way top{nullptr, {}, 0};
  return mentionOf(*doc, top, prefab).value_or("");
}

ContentFiles::File ContentFiles::of(json doc) {
  std::set<std::string, std::less<>> names;
  // Has to come before the document is moved from.
  collectPrefabNames(doc, names);
  File f;
  f.doc = std::make_shared<const json>(std::move(doc));
  f.prefabs.assign(names.begin(), names.end());
  return f;
}

std::shared_ptr<const ContentFiles::File> ContentFiles::read(const std::filesystem::path& file) {
  {
    std::lock_guard lock(mutex_);
    if (auto it = files_.find(file); it != files_.end()) return it->second;
  }
  // Parsed without the lock, so a slow file does not hold up other threads. If parsing throws,
  // nothing is stored and the next call tries again.
  auto read = std::make_shared<const File>(of(readJsonFile(file)));
  std::lock_guard lock(mutex_);
  // Two threads may parse the same file at once; emplace keeps the first entry, and both get that
  // one.
  return files_.emplace(file, std::move(read)).first->second;
}

}  // namespace eng
