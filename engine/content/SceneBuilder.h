#pragma once
// Reading and building scenes. A scene file:
//   { "settings": {...}, "objects": [ <object>, ... ] }
// An object:
//   { "name": "castle", "tag": "Untagged", "layer": "Default", "active": true,
//     "position": [x, y, z], "euler": [x, y, z], "scale": [x, y, z] or s,
//     "parts": [ {"type": "BoxCollider", ...properties...}, ... ],
//     "behaviours": [ {"class": "TowerScript", ...fields...}, ... ],
//     "children": [ <object>, ... ] }
// A prefab instance (the prefab file content/prefabs/<name>.json holds one object):
//   { "prefab": "zombie", "name": ..., "position": ..., (other object keys apply to its root),
//     "parts"/"behaviours"/"children": added to its root,
//     "set": { "<path in the prefab>:<PartType|BehaviourClass|object>": { ...values... } } }
// References are paths from the scene's roots ("Canvas/EndPanel"); inside a prefab, from the
// prefab's root ("." is the root). {"prefab": "name"} references the prefab as a template.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/Catalogue.h"

namespace eng {

class Scene;

struct ParsedFile {
  std::string file;  // the path shown in messages
  nlohmann::json doc;
};

// A scene file with every prefab it uses (directly or through other prefabs), parsed.
struct ParsedScene {
  std::string name;
  ParsedFile scene;
  std::map<std::string, ParsedFile, std::less<>> prefabs;
};

// Reads and parses; safe off the main thread. Throws ContentError.
ParsedScene parseScene(const Catalogue& catalogue, const std::string& name);
// The same for a scene held in memory (tests).
ParsedScene parseSceneText(const Catalogue& catalogue, const std::string& name, const std::string& text);
// Creates the scene's objects, parts and behaviours. Throws ContentError.
void buildScene(Scene& scene, const ParsedScene& parsed, const Catalogue& catalogue);

}  // namespace eng
