#include "engine/content/ContentFiles.h"

#include <string_view>

#include "engine/content/Catalogue.h"

namespace eng {
namespace {
using json = nlohmann::json;

// The way down to a node; a JSON pointer is spelled out only for a prefab named the first time.
struct Way {
  const Way* up;
  std::string_view key;  // null for an array element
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
}  // namespace

ContentFiles::File ContentFiles::of(json doc) {
  std::map<std::string, std::string, std::less<>> names;
  const Way top{nullptr, {}, 0};
  collectPrefabNames(doc, top, names);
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
  auto read = std::make_shared<const File>(of(readJsonFile(file)));
  std::lock_guard lock(mutex_);
  return files_.emplace(file, std::move(read)).first->second;
}

}  // namespace eng
