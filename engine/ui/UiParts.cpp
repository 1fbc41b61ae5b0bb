// Scene-file loaders of the UI parts.
#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiRect.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/ViewportFrame.h"

namespace eng {
namespace {

// Named anchor presets: where in the parent the element is pinned.
bool anchorPreset(const std::string& n, Vec2& min, Vec2& max) {
  // Equal min and max pin the element to one point of the parent. Where they differ, the anchors
  // span the parent on that axis: stretchTop runs from x 0 to 1 at y 1, the top edge, as y counts
  // upwards.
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
  // min and max are written only on a match, so an unknown name leaves the caller's anchors as
  // they were.
  for (auto& p : presets)
    if (n == p.name) {
      min = p.min;
      max = p.max;
      return true;
    }
  return false;
}

// Listed row by row, the way layoutText splits an alignment's value: lowerCenter, at index 7, is
// row 7 / 3 = 2 and column 7 % 3 = 1. A name moved here without the enum would no longer fit its
// value.
const std::vector<std::string> kAlignNames = {"upperLeft",  "upperCenter",  "upperRight", "middleLeft", "middleCenter",
                                              "middleRight", "lowerLeft", "lowerCenter", "lowerRight"};

// A button's calls: [{"target": path, "class": name, "op": name, "arg": value}, ...], each checked
// against the registry (the class exists, has the operation, the argument fits it).
std::vector<ButtonBinding> readCalls(const Registry& r, const json& j, const LoadContext& c) {
  // The checks in this function count on fail not returning: cls and op, for one, are dereferenced
  // right after their null checks.
  if (!j.is_array()) c.fail("a list of calls");
  std::vector<ButtonBinding> calls;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const json& b = j[i];
    LoadContext bc = c.at(i);
    expectKeys(b, bc, {"target", "class", "op", "arg"});
    // Only arg may be left out. It then reads as null, just like an arg written as null, and fits
    // none but an operation without an argument.
    if (!b.contains("target") || !b.contains("class") || !b.contains("op"))
      bc.fail("a call with \"target\", \"class\" and \"op\"");
    ButtonBinding binding;
    binding.target = Ref<SceneObject>(bc.at("target").resolveObject(b["target"]));
    if (!b["class"].is_string() || !b["op"].is_string()) bc.fail("\"class\" and \"op\" as strings");
    binding.className = b["class"].get<std::string>();
    binding.operation = b["op"].get<std::string>();
    // The class is looked up while the scene loads, so a behaviour has to be in the registry
    // before a scene whose buttons call it is read.
    const BehaviourClass* cls = r.find(binding.className);
    if (!cls) bc.at("class").fail("a behaviour class (\"" + binding.className + "\" is not one)");
    const OperationInfo* op = cls->operation(binding.operation);
    if (!op) bc.at("op").fail("an operation of " + binding.className);
    binding.arg = b.value("arg", json());
    // A Float operation takes 3 as well as 3.5. An Int one takes 3 but not 3.0, which the JSON
    // library holds as a float. Object arguments are given as strings, like String ones.
    bool ok = (op->arg == ArgType::None && binding.arg.is_null()) ||
              (op->arg == ArgType::Float && binding.arg.is_number()) ||
              (op->arg == ArgType::Int && binding.arg.is_number_integer()) ||
              ((op->arg == ArgType::String || op->arg == ArgType::Object) && binding.arg.is_string());
    if (!ok) bc.at("arg").fail(std::string("an argument of type ") + argTypeName(op->arg));
    calls.push_back(std::move(binding));
  }
  return calls;
}

// A landscape place: the keys of the portrait place, each defaulting to it.
UiPlace readPlace(const UiRect& r, const json& j, const LoadContext& c) {
  if (!j.is_object()) c.fail("a place: {anchor, anchorMin, anchorMax, pivot, pos, size}");
  expectKeys(j, c, {"anchor", "anchorMin", "anchorMax", "pivot", "pos", "size"});
  // The defaults are copied from r as it stands at this moment, so its portrait values have to be
  // set by then; later changes to them do not reach the landscape place.
  UiPlace p{r.anchorMin, r.anchorMax, r.pivot, r.anchoredPosition, r.sizeDelta};
  // The type is tested first because get<std::string> throws the JSON library's own error on a
  // value that is not a string, without the place in the scene that fail is given.
  if (j.contains("anchor") && (!j["anchor"].is_string() || !anchorPreset(j["anchor"].get<std::string>(), p.anchorMin, p.anchorMax)))
    c.at("anchor").fail("an anchor preset");
  // Loaded after the preset, so explicit vectors win over it: anchor topLeft with anchorMax (1, 1)
  // gives (0, 1) to (1, 1), the same as stretchTop.
  const std::pair<const char*, Vec2*> vectors[] = {{"anchorMin", &p.anchorMin}, {"anchorMax", &p.anchorMax},
                                                    {"pivot", &p.pivot},         {"pos", &p.anchoredPosition},
                                                    {"size", &p.sizeDelta}};
  for (auto [key, v] : vectors)
    if (j.contains(key)) FieldCodec<Vec2>::load(*v, j[key], c.at(key));
  return p;
}

// Writes keys that readPlace takes back, with the preset already resolved into its two anchors:
// topLeft comes out as anchorMin and anchorMax both (0, 1). All five vectors are written, so
// values first taken from the portrait place are fixed in the dump.
json dumpPlace(const UiPlace& p) {
  auto v = [](Vec2 x) { return FieldCodec<Vec2>::dump(x); };
  return {{"anchorMin", v(p.anchorMin)}, {"anchorMax", v(p.anchorMax)}, {"pivot", v(p.pivot)},
          {"pos", v(p.anchoredPosition)}, {"size", v(p.sizeDelta)}};
}

json dumpCalls(const std::vector<ButtonBinding>& calls) {
  json out = json::array();
  for (auto& b : calls) {
    // The target is written as its object's path, or as null when the reference is empty.
    json call = {{"target", b.target ? json(b.target->path()) : json(nullptr)}, {"class", b.className}, {"op", b.operation}};
    // A null arg is left out; readCalls reads the missing key as null again.
    if (!b.arg.is_null()) call["arg"] = b.arg;
    out.push_back(std::move(call));
  }
  return out;
}

}  // namespace

// Tells the registry how each UI part is read and dumped: a field through its member, a custom
// entry through its own pair of functions. The names are the keys scene files use, so renaming one
// breaks the scenes that have it.
void registerUiParts(Registry& r) {
  // The anchor entry has no dump function, since all it does is set anchorMin and anchorMax, which
  // are fields themselves. A landscape place that is not set is dumped as null.
  r.addPart<UiRect>()
      .custom(
          "anchor", "anchor preset",
          [](UiRect& p, const json& j, const LoadContext& c) {
            if (!j.is_string() || !anchorPreset(j.get<std::string>(), p.anchorMin, p.anchorMax))
              c.fail("an anchor preset: center, top, bottom, left, right, topLeft, topRight, bottomLeft, "
                     "bottomRight, stretch, stretchTop, stretchBottom");
          },
          nullptr)
      .hint("sets anchorMin and anchorMax to a named preset")
      .field("anchorMin", &UiRect::anchorMin)
      .field("anchorMax", &UiRect::anchorMax)
      .field("pivot", &UiRect::pivot)
      .field("pos", &UiRect::anchoredPosition)
      .hint("the pivot's offset from the anchors, in canvas units")
      .field("size", &UiRect::sizeDelta)
      .hint("the size beyond the anchors' span, in canvas units")
      .custom(
          "landscape", "place",
          [](UiRect& p, const json& j, const LoadContext& c) { p.landscape = readPlace(p, j, c); },
          [](const UiRect& p) { return p.landscape ? dumpPlace(*p.landscape) : json(nullptr); })
      .hint("its place where the canvas shows its landscape layout: {anchor, anchorMin, anchorMax, pivot, pos, "
            "size}, each as above (what it leaves out is the portrait place's)")
      .field("bleed", &UiRect::bleed)
      .hint("its picture reaches on to the screen's edge where it meets the safe area's edge");
  r.addPart<Canvas>()
      .field("sortOrder", &Canvas::sortOrder)
      .hint("higher draws later")
      .field("followParent", &Canvas::followParent)
      .hint("its origin goes where the main camera sees its parent (plus worldOffset)")
      .field("worldOffset", &Canvas::worldOffset)
      .field("referenceSize", &Canvas::referenceSize)
      .hint("the screen the layout was made for; on others it scales to fit, keeping its proportions")
      .field("landscapeSize", &Canvas::landscapeSize)
      .hint("the screen its landscape layout was made for; 0 x 0: landscape screens show the portrait layout")
      .field("safeArea", &Canvas::safeArea)
      .hint("lays out inside the screen's safe area (clear of a notch, rounded corners, a home bar)");
  // UiPainter scales fontSize by the element's drawn height over its own: 40 in an element 100
  // high, drawn 50 pixels high, gives 20 pixels. It draws the rim only when the outline's alpha
  // and outlineWidth are both above 0, and then at least 1 pixel out.
  r.addPart<TextLabel>()
      .field("text", &TextLabel::text)
      .field("fontSize", &TextLabel::fontSize)
      .field("color", &TextLabel::color)
      .enumField("alignment", &TextLabel::alignment, kAlignNames)
      .field("bold", &TextLabel::bold)
      .field("shadow", &TextLabel::shadow)
      .hint("colour of a copy drawn behind the text (its dark copy); transparent: none")
      .field("shadowOffset", &TextLabel::shadowOffset)
      .hint("where the copy lies from the text, in canvas units")
      .field("outline", &TextLabel::outline)
      .hint("colour of a rim round every letter, for contrast over anything; transparent: none")
      .field("outlineWidth", &TextLabel::outlineWidth)
      .hint("the rim's width, in canvas units");
  // With a Button on the same object, UiPainter darkens this colour to 0.8 while the button is
  // held, or to 0.78 at half the alpha when it is not interactable.
  r.addPart<Image>()
      .field("color", &Image::color)
      .field("shape", &Image::shape)
      .hint("rect, rounded, circle, arrow, hand, cross, heart, coin...")
      .field("raycastTarget", &Image::raycastTarget);
  // The background is drawn whole beneath the fill, and skipped when its alpha is 0. A Button's
  // tint changes the fill's colour but not the background's.
  r.addPart<FillImage>()
      .field("fillAmount", &FillImage::fillAmount)
      .field("color", &FillImage::color)
      .field("background", &FillImage::background)
      .field("vertical", &FillImage::vertical)
      .field("shape", &FillImage::shape)
      .field("raycastTarget", &FillImage::raycastTarget)
      .hint("whether it takes a finger; a bar that only shows lets it through to what lies behind");
  // The painter fills the bar by the slider's normalized value, with the rounded shape and the
  // horizontal direction fixed, so unlike FillImage it has no shape or vertical field.
  r.addPart<SliderBar>()
      .field("value", &SliderBar::value)
      .field("minValue", &SliderBar::minValue)
      .field("maxValue", &SliderBar::maxValue)
      .field("fill", &SliderBar::fill)
      .field("background", &SliderBar::background);
  // The onClick loader keeps a reference to the registry for looking up classes, so r has to
  // outlive every load made through it.
  r.addPart<Button>()
      .field("interactable", &Button::interactable)
      .field("acceptsDrop", &Button::acceptsDrop)
      .hint("a pointer that went down elsewhere and comes up on it presses it too")
      .custom(
          "onClick", "list of calls",
          [&r](Button& p, const json& j, const LoadContext& c) { p.onClick = readCalls(r, j, c); },
          [](const Button& p) { return dumpCalls(p.onClick); })
      .hint("[{\"target\": path, \"class\": behaviour, \"op\": operation, \"arg\": value}]");
  r.addPart<ViewportFrame>()
      .field("camera", &ViewportFrame::camera)
      .hint("the camera whose viewport is this element's rect on the screen, laid out anew each frame");
  // ring and knob stay plain paths, looked up afresh at each use: after a rename below the stick
  // the old path no longer leads to that object. A radius of 0 or less keeps the axis at 0.
  r.addPart<Joystick>()
      .field("radius", &Joystick::radius)
      .hint("travel for a full axis, in the canvas's units (screen pixels unless the canvas scales)")
      .field("deadZone", &Joystick::deadZone)
      .hint("axes shorter than this (0..1) read 0")
      .field("floating", &Joystick::floating)
      .hint("centred where the finger goes down, not in the middle of the rect")
      .field("ring", &Joystick::ring)
      .hint("path of the ring below the stick, moved to the centre while held")
      .field("knob", &Joystick::knob)
      .hint("path of the knob below the stick, moved with the finger");
}

}  // namespace eng
