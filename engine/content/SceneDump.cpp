#include "engine/content/SceneDump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/content/Catalogue.h"
#include "engine/content/JsonFloat.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/RenderParts.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"

namespace eng {
namespace {

using nlohmann::ordered_json;

double rounded(double seconds) { return std::round(seconds * 1e6) / 1e6; }

// "#rrggbbaa", as scene files write colours.
std::string colorText(ColorRGBA c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char text[10];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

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
  if (const auto* text = o.part<TextLabel>()) j["text"] = text->text;
  if (const auto* fill = o.part<FillImage>()) j["fill"] = jsonFloat(fill->fillAmount);
  if (const auto* slider = o.part<SliderBar>()) j["slider"] = jsonFloat(slider->value);
  if (const auto* r = o.part<MeshRenderer>()) {
    // The colour it is drawn in: its look's colour tinted by the renderer's.
    const ColorRGBA base = r->material() ? r->material()->color("_Color") : ColorRGBA::white();
    j["color"] = colorText({base.r * r->color.r, base.g * r->color.g, base.b * r->color.b, base.a * r->color.a});
  }
  if (const auto* button = o.part<Button>())
    j["button"] = {{"interactable", button->interactable},
                   {"pressable", button->interactable && o.activeInHierarchy()}};
  if (const auto* stick = o.part<Joystick>())
    j["stick"] = {{"held", stick->held()}, {"axis", {jsonFloat(stick->axis().x), jsonFloat(stick->axis().y)}}};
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
  ordered_json objects = ordered_json::array();
  for (const SceneObject* root : scene.roots()) dumpTree(*root, catalogue, objects);
  j["objects"] = std::move(objects);
  return j;
}

void writeDump(std::ostream& out, const ordered_json& dump) {
  out << '{';
  const char* comma = "";
  for (const auto& [key, value] : dump.items()) {
    out << comma << ordered_json(key).dump() << ':';
    comma = ",";
    if (key != "objects" || !value.is_array()) {
      out << value.dump();
      continue;
    }
    out << '[';
    for (std::size_t i = 0; i < value.size(); ++i) out << (i ? ",\n" : "\n") << value[i].dump();
    out << "\n]";
  }
  out << "}\n";
}

}  // namespace eng
