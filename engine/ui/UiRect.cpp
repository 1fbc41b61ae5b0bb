#include "engine/ui/UiRect.h"

#include <algorithm>

#include "engine/content/JsonFloat.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/content/StringTable.h"
#include "engine/ui/UiSystem.h"

namespace eng {

std::unique_ptr<Part> UiRect::clone(SceneObject& to) const { return clonePart(*this, to); }
std::unique_ptr<Part> Canvas::clone(SceneObject& to) const { return clonePart(*this, to); }
std::unique_ptr<Part> TextLabel::clone(SceneObject& to) const { return clonePart(*this, to); }
std::unique_ptr<Part> Image::clone(SceneObject& to) const { return clonePart(*this, to); }
std::unique_ptr<Part> FillImage::clone(SceneObject& to) const { return clonePart(*this, to); }
std::unique_ptr<Part> SliderBar::clone(SceneObject& to) const { return clonePart(*this, to); }
std::unique_ptr<Part> Button::clone(SceneObject& to) const { return clonePart(*this, to); }

// The text is the key; what it shows in the run's language follows when that differs.
void TextLabel::addToDump(nlohmann::ordered_json& entry) const {
  entry["text"] = text;
  if (const auto* ui = object().scene().system<UiSystem>())
    if (std::string s = ui->strings().shown(text); s != text) entry["shown"] = std::move(s);
}
void FillImage::addToDump(nlohmann::ordered_json& entry) const { entry["fill"] = jsonFloat(fillAmount); }
void SliderBar::addToDump(nlohmann::ordered_json& entry) const { entry["slider"] = jsonFloat(value); }
// Pressable now: interactable and active in the hierarchy.
void Button::addToDump(nlohmann::ordered_json& entry) const {
  entry["button"] = {{"interactable", interactable}, {"pressable", interactable && object().activeInHierarchy()}};
}

void Canvas::attached() { object().placement().setOwnSpace(true); }

float Canvas::scaleFor(Vec2 screen) const {
  if (referenceSize.x <= 0 || referenceSize.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  return std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
}

void Canvas::activeChanged(bool active) {
  if (auto* ui = scene().system<UiSystem>()) ui->canvasActive(*this, active);
}

void Button::remap(const CloneMap& map) {
  for (auto& b : onClick) b.target = remapRef(b.target, map);
}

float SliderBar::normalized() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void UiRect::layout(Vec2 parentSize, Vec2 parentPivot) {
  Placement& pl = object().placement();
  // A move of the placement by code since the last pass shifts the anchored position.
  if (hasWritten_) {
    Vec3 now = pl.localPosition();
    anchoredPosition = anchoredPosition + Vec2{now.x - written_.x, now.y - written_.y};
  }
  size_ = {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
           (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
  // The anchor reference point in the parent's local space (the parent's pivot at the origin).
  Vec2 parentMin{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
  Vec2 amin{parentMin.x + anchorMin.x * parentSize.x, parentMin.y + anchorMin.y * parentSize.y};
  Vec2 amax{parentMin.x + anchorMax.x * parentSize.x, parentMin.y + anchorMax.y * parentSize.y};
  Vec2 ref{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
  Vec3 local{ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, pl.localPosition().z};
  if (!(local == pl.localPosition())) pl.setLocalPosition(local);
  written_ = local;
  hasWritten_ = true;
}

std::vector<Vec2> UiRect::screenCorners() const {
  Rect r = localRect();
  const Placement& pl = object().placement();
  std::vector<Vec2> out;
  for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}}) {
    Vec3 w = pl.transformPoint({c.x, c.y, 0});
    out.push_back({w.x, w.y});
  }
  return out;
}

Vec2 UiRect::screenCentre() const {
  const Rect r = localRect();
  const Vec3 w = object().placement().transformPoint({r.x + 0.5f * r.w, r.y + 0.5f * r.h, 0});
  return {w.x, w.y};
}

bool UiRect::containsScreenPoint(Vec2 p) const {
  const Placement& pl = object().placement();
  Vec3 s = pl.lossyScale();
  if (s.x == 0 || s.y == 0) return false;
  Vec3 local = pl.inverseTransformPoint({p.x, p.y, pl.position().z});
  return localRect().contains({local.x, local.y});
}

bool Button::press() {
  if (!interactable || !object().activeInHierarchy()) return false;
  ++presses_;
  Scene& scene = object().scene();
  for (const ButtonBinding& b : onClick) {
    SceneObject* target = b.target.get();
    Behaviour* behaviour = target ? target->behaviour(b.className) : nullptr;
    const OperationInfo* op = behaviour && behaviour->behaviourClass() ? behaviour->behaviourClass()->operation(b.operation)
                                                                      : nullptr;
    if (!op) {
      scene.world().log().warning("button \"" + object().path() + "\": no " + b.className + "." + b.operation +
                                  " to call");
      continue;
    }
    OpArg arg;
    arg.type = op->arg;
    if (b.arg.is_number()) {
      arg.f = b.arg.get<float>();
      arg.i = b.arg.get<int>();
    } else if (b.arg.is_string()) {
      arg.s = b.arg.get<std::string>();
      if (op->arg == ArgType::Object) arg.object = Ref<SceneObject>(scene.find(arg.s));
    }
    scene.callOperation(*behaviour, *op, arg);
  }
  return true;
}

}  // namespace eng
