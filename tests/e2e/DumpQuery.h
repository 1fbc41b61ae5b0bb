#pragma once
// Looking things up in a --dump of a scene.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace e2e {

inline nlohmann::json readDump(const std::string& path) { return nlohmann::json::parse(readFile(path)); }

// Every object of the dump with this name.
inline std::vector<nlohmann::json> objectsNamed(const nlohmann::json& dump, const std::string& name) {
  std::vector<nlohmann::json> out;
  for (const nlohmann::json& o : dump["objects"])
    if (o["name"] == name) out.push_back(o);
  return out;
}

// The object at this path, or null.
inline nlohmann::json objectAt(const nlohmann::json& dump, const std::string& path) {
  for (const nlohmann::json& o : dump["objects"])
    if (o["path"] == path) return o;
  return nullptr;
}

// Whether any object's name contains this text.
inline bool anyNameHas(const nlohmann::json& dump, const std::string& text) {
  for (const nlohmann::json& o : dump["objects"])
    if (o["name"].get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

}  // namespace e2e
