#pragma once
// Reading and building scenes. A scene file:
//   { "settings": {...}, "objects": [ <object>, ... ], "setAll": [ <rule>, ... ] }
// An object:
//   { "name": "castle", "tag": "Untagged", "layer": "Default", "active": true,
//     "position": [x, y, z], "euler": [x, y, z], "scale": [x, y, z] or s,
//     "parts": [ {"type": "BoxCollider", ...properties...}, ... ],
//     "behaviours": [ {"class": "TowerScript", ...fields...}, ... ],
//     "children": [ <object>, ... ] }
// A prefab file (content/prefabs/<name>.json) holds one object, its root; with "setAll" beside the
// root's own keys. Its root is named after the prefab unless the file (or its base) names it.
// A prefab instance:
//   { "prefab": "zombie", "name": ..., "position": ..., (other object keys apply to its root),
//     "parts"/"behaviours"/"children": added to its root,
//     "add": { "<path in the prefab>": {"parts": [...], "behaviours": [...], "children": [...]} },
//     "remove": [ "<path in the prefab>:<PartType|BehaviourClass>", ... ],
//     "set": { "<path in the prefab>:<PartType|BehaviourClass|object>": { ...values... } } }
//   "set" on a behaviour may hold "class": another class with the same fields takes the
//   behaviour's place, keeping the values given so far ({":ZombieScript": {"class": "ZombieArrowScript"}}).
// A prefab variant is a prefab file whose root is an instance of its base: it lists only what
// differs, with the keys above. Variants of variants work; a prefab that contains itself is an error.
//
// Scene-wide values: "setAll" sets values on every matching part, behaviour or object once,
// instead of one override per instance:
//   "setAll": [ {"under": "Waves", "match": ["ZombieScript", "ZombieArrowScript"],
//                "values": {"player": "castle"}},
//               {"named": "*Windows*", "match": "MeshRenderer", "values": {"color": "#ffd36a"}} ]
//   "under": a path of the file (default: all of it); "named": object names, '*' matches any run
//   of characters; "match": a part type, a behaviour class or "object", or a list of them. A rule
//   that matches nothing is an error.
// Whatever a prefab needs from the scene it is placed in (the zombie's castle, camera and player)
// is filled the same way: by a scene-wide value for all instances, or by "set" on one.
//
// Which value wins: each file occurrence (the scene, one placing of a prefab, a variant's base
// inside it) is finished before the file that places it changes it. Within one file the values
// written on a part, behaviour or object come first, then its "setAll" rules (which leave alone
// what this same file writes explicitly on the target), then its "set" overrides. So a scene's
// rule beats the prefab's own values, and a scene's "set" on one instance beats the scene's rule.
//
// References are paths from the scene's roots ("Canvas/EndPanel"); inside a prefab, from the
// prefab's root ("." is the root). A value is read in the file that writes it: an override's or
// rule's paths are its own file's. {"prefab": "name"} references the prefab as a template.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/Catalogue.h"
#include "engine/content/ContentFiles.h"

namespace eng {

class Part;
class Registry;
class Scene;

struct ParsedFile {
  std::string file;  // the path shown in messages
  std::shared_ptr<const nlohmann::json> doc;
};

// A scene file with every prefab it uses (directly or through other prefabs), parsed.
struct ParsedScene {
  std::string name;
  ParsedFile scene;
  std::map<std::string, ParsedFile, std::less<>> prefabs;
};

// Reads and parses (through `files`, which keeps what it read for the next scene, when given);
// safe off the main thread. Throws ContentError.
ParsedScene parseScene(const Catalogue& catalogue, const std::string& name, ContentFiles* files = nullptr);
// The same for a scene held in memory (tests).
ParsedScene parseSceneText(const Catalogue& catalogue, const std::string& name, const std::string& text);
// Creates the scene's objects, parts and behaviours. Throws ContentError.
void buildScene(Scene& scene, const ParsedScene& parsed, Registry& registry, const Catalogue& catalogue);

}  // namespace eng
