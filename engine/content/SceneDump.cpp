/*
 * Turns a live scene into JSON and writes that as text. dumpScene puts the clock and screen values
 * at the head, then walks down from each root into one flat list, where an object's path is what
 * shows its nesting. ordered_json keeps keys in the order they are assigned, so the order of the
 * statements here is the order in the output.
 */
#include "engine/content/SceneDump.h"

#include <cmath>
#include <string>

#include "engine/content/Catalogue.h"
#include "engine/content/JsonFloat.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng {
namespace {

using nlohmann::ordered_json;

// Rounds to microseconds, so that 2.90000009 is written as 2.9.
double rounded(double seconds) { return std::round(seconds * 1e6) / 1e6; }

// The parent is pushed before the recursion, so it comes ahead of its children in the list.
void dumpTree(const SceneObject& o, const Catalogue* catalogue, ordered_json& out) {
  out.push_back(dumpObject(o, catalogue));
  for (const Placement* child : o.placement().children()) dumpTree(child->object(), catalogue, out);
}

}  // namespace

ordered_json dumpObject(const SceneObject& o, const Catalogue* catalogue) {
  ordered_json j;
  j["path"] = o.path();
  j["name"] = o.name();
  j["tag"] = o.tag();
  if (catalogue) j["layer"] = catalogue->layerName(o.layer());
  else j["layer"] = o.layer();
  j["activeSelf"] = o.activeSelf();
  j["activeInHierarchy"] = o.activeInHierarchy();
  const Vec3 p = o.placement().position();
  j["position"] = {jsonFloat(p.x), jsonFloat(p.y), jsonFloat(p.z)};
  const Vec3 e = o.placement().eulerAngles();
  j["euler"] = {jsonFloat(e.x), jsonFloat(e.y), jsonFloat(e.z)};
  ordered_json parts = ordered_json::array();
  for (const auto& part : o.parts()) parts.push_back(part->typeName());
  j["parts"] = std::move(parts);
  ordered_json behaviours = ordered_json::array();
  for (const auto& b : o.behaviours()) behaviours.push_back(b->className());
  j["behaviours"] = std::move(behaviours);
  // What its parts show; the first part to name a key has it.
  for (const auto& part : o.parts()) {
    // Each part writes into an object of its own, so it can't overwrite what is already in the
    // dump: a part that writes "name" or a key of an earlier part loses that value.
    ordered_json shown = ordered_json::object();
    part->addToDump(shown);
    for (auto& [key, value] : shown.items())
      if (!j.contains(key)) j[key] = std::move(value);
  }
  return j;
}

ordered_json dumpScene(const Scene& scene, const Catalogue* catalogue) {
  const GameClock& clock = scene.world().clock();
  ordered_json j;
  j["scene"] = scene.name();
  j["frame"] = clock.frameCount();
  j["realTime"] = rounded(clock.realTime());
  j["gameTime"] = rounded(clock.time());
  j["timeScale"] = jsonFloat(clock.timeScale);
  const Vec2 screen = scene.world().screenSize();
  j["screen"] = {jsonFloat(screen.x), jsonFloat(screen.y)};
  const Rect safe = scene.world().safeArea().inside({0, 0, screen.x, screen.y});
  j["safeRect"] = {jsonFloat(safe.x), jsonFloat(safe.y), jsonFloat(safe.w), jsonFloat(safe.h)};
  ordered_json objects = ordered_json::array();
  for (const SceneObject* root : scene.roots()) dumpTree(*root, catalogue, objects);
  j["objects"] = std::move(objects);
  return j;
}

void writeDump(std::ostream& out, const ordered_json& dump) {
  out << '{';
  const char* comma = "";
  for (const auto& [key, value] : dump.items()) {
    // Dumping the key as a JSON string adds the quotes and any escapes it needs.
    out << comma << ordered_json(key).dump() << ':';
    comma = ",";
    if (key != "objects" || !value.is_array()) {
      out << value.dump();
      continue;
    }
    out << '[';
    // The newline goes before each object, so two objects give "[", one line each with a comma
    // after the first, then "]"; an empty list still closes properly.
    for (std::size_t i = 0; i < value.size(); ++i) out << (i ? ",\n" : "\n") << value[i].dump();
    out << "\n]";
  }
  out << "}\n";
}

}  // namespace eng
