// Scene-file loaders of the UI parts.
#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiRect.h"

namespace eng {
namespace {

// Named anchor presets: where in the parent the element is pinned.
bool anchorPreset(const std::string& n, Vec2& min, Vec2& max) {
  struct P {
    const char* name;
    Vec2 min, max;
  };
  static const P presets[] = {
      {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},   {"top", {0.5f, 1}, {0.5f, 1}},
      {"bottom", {0.5f, 0}, {0.5f, 0}},         {"left", {0, 0.5f}, {0, 0.5f}},
      {"right", {1, 0.5f}, {1, 0.5f}},          {"topLeft", {0, 1}, {0, 1}},
      {"topRight", {1, 1}, {1, 1}},             {"bottomLeft", {0, 0}, {0, 0}},
      {"bottomRight", {1, 0}, {1, 0}},          {"stretch", {0, 0}, {1, 1}},
      {"stretchTop", {0, 1}, {1, 1}},           {"stretchBottom", {0, 0}, {1, 0}},
  };
  for (auto& p : presets)
    if (n == p.name) {
      min = p.min;
      max = p.max;
      return true;
    }
  return false;
}

const std::vector<std::string> kAlignNames = {"upperLeft",  "upperCenter",  "upperRight", "middleLeft", "middleCenter",
                                              "middleRight", "lowerLeft", "lowerCenter", "lowerRight"};

}  // namespace

void registerUiParts(Registry& r) {
  r.addPart<UiRect>([](UiRect& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"anchor", "anchorMin", "anchorMax", "pivot", "pos", "size"});
    if (auto it = j.find("anchor"); it != j.end())
      if (!it->is_string() || !anchorPreset(it->get<std::string>(), p.anchorMin, p.anchorMax))
        c.at("anchor").fail("an anchor preset: center, top, bottom, left, right, topLeft, topRight, bottomLeft, "
                            "bottomRight, stretch, stretchTop, stretchBottom");
    loadIfPresent(j, "anchorMin", p.anchorMin, c);
    loadIfPresent(j, "anchorMax", p.anchorMax, c);
    loadIfPresent(j, "pivot", p.pivot, c);
    loadIfPresent(j, "pos", p.anchoredPosition, c);
    loadIfPresent(j, "size", p.sizeDelta, c);
  });
  r.addPart<Canvas>([](Canvas& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"sortOrder"});
    loadIfPresent(j, "sortOrder", p.sortOrder, c);
  });
  r.addPart<TextLabel>([](TextLabel& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"text", "fontSize", "color", "alignment", "bold"});
    loadIfPresent(j, "text", p.text, c);
    loadIfPresent(j, "fontSize", p.fontSize, c);
    loadIfPresent(j, "color", p.color, c);
    loadIfPresent(j, "bold", p.bold, c);
    if (auto it = j.find("alignment"); it != j.end()) {
      auto pos = it->is_string() ? std::find(kAlignNames.begin(), kAlignNames.end(), it->get<std::string>())
                                 : kAlignNames.end();
      if (pos == kAlignNames.end()) c.at("alignment").fail("an alignment such as middleCenter or upperLeft");
      p.alignment = static_cast<TextAlign>(pos - kAlignNames.begin());
    }
  });
  r.addPart<Image>([](Image& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"color", "shape", "raycastTarget"});
    loadIfPresent(j, "color", p.color, c);
    loadIfPresent(j, "shape", p.shape, c);
    loadIfPresent(j, "raycastTarget", p.raycastTarget, c);
  });
  r.addPart<FillImage>([](FillImage& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"fillAmount", "color", "background", "vertical", "shape"});
    loadIfPresent(j, "fillAmount", p.fillAmount, c);
    loadIfPresent(j, "color", p.color, c);
    loadIfPresent(j, "background", p.background, c);
    loadIfPresent(j, "vertical", p.vertical, c);
    loadIfPresent(j, "shape", p.shape, c);
  });
  r.addPart<SliderBar>([](SliderBar& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"value", "minValue", "maxValue", "fill", "background"});
    loadIfPresent(j, "value", p.value, c);
    loadIfPresent(j, "minValue", p.minValue, c);
    loadIfPresent(j, "maxValue", p.maxValue, c);
    loadIfPresent(j, "fill", p.fill, c);
    loadIfPresent(j, "background", p.background, c);
  });
  r.addPart<Button>([&r](Button& p, const json& j, const LoadContext& c) {
    expectKeys(j, c, {"interactable", "onClick"});
    loadIfPresent(j, "interactable", p.interactable, c);
    auto it = j.find("onClick");
    if (it == j.end()) return;
    if (!it->is_array()) c.at("onClick").fail("a list of calls");
    p.onClick.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& b = (*it)[i];
      LoadContext bc = c.at("onClick").at(i);
      expectKeys(b, bc, {"target", "class", "op", "arg"});
      if (!b.contains("target") || !b.contains("class") || !b.contains("op"))
        bc.fail("a call with \"target\", \"class\" and \"op\"");
      ButtonBinding binding;
      binding.target = Ref<SceneObject>(bc.at("target").resolveObject(b["target"]));
      if (!b["class"].is_string() || !b["op"].is_string()) bc.fail("\"class\" and \"op\" as strings");
      binding.className = b["class"].get<std::string>();
      binding.operation = b["op"].get<std::string>();
      const BehaviourClass* cls = r.find(binding.className);
      if (!cls) bc.at("class").fail("a behaviour class (\"" + binding.className + "\" is not one)");
      const OperationInfo* op = cls->operation(binding.operation);
      if (!op) bc.at("op").fail("an operation of " + binding.className);
      binding.arg = b.value("arg", json());
      bool ok = (op->arg == ArgType::None && binding.arg.is_null()) ||
                (op->arg == ArgType::Float && binding.arg.is_number()) ||
                (op->arg == ArgType::Int && binding.arg.is_number_integer()) ||
                ((op->arg == ArgType::String || op->arg == ArgType::Object) && binding.arg.is_string());
      if (!ok) bc.at("arg").fail(std::string("an argument of type ") + argTypeName(op->arg));
      p.onClick.push_back(std::move(binding));
    }
  });
}

}  // namespace eng
