/*
 * Turns anchored UI places into placement positions, answers where the resulting rects lie on the
 * screen, and runs button presses. UiSystem walks each active canvas from parent to child:
 * UiRect::layout takes the box of the parent, stores the place, size and bleed it used, and
 * returns the box for the children. The screen queries read those stored results together with the
 * placement's transforms, so they describe the last layout pass. The dump methods add this state
 * to a JSON entry.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

#include "engine/content/JsonFloat.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/content/StringTable.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// In each override `*this` has the concrete type, so clonePart is handed that type and not plain
// Part.
std::unique_ptr<Part> UiRect::clone(SceneObject& to) const { return clonePart(*this, to); }
std::unique_ptr<Part> Canvas::clone(SceneObject& to) const { return clonePart(*this, to); }
std::unique_ptr<Part> TextLabel::clone(SceneObject& to) const { return clonePart(*this, to); }
std::unique_ptr<Part> Image::clone(SceneObject& to) const { return clonePart(*this, to); }
std::unique_ptr<Part> FillImage::clone(SceneObject& to) const { return clonePart(*this, to); }
std::unique_ptr<Part> SliderBar::clone(SceneObject& to) const { return clonePart(*this, to); }
std::unique_ptr<Part> Button::clone(SceneObject& to) const { return clonePart(*this, to); }

// An element on the screen: the upright rect that holds it (pixels from the bottom-left).
void UiRect::addToDump(nlohmann::ordered_json& entry) const {
  if (!object().activeInHierarchy()) return;
  const Rect r = screenBounds();
  entry["screenRect"] = {jsonFloat(r.x), jsonFloat(r.y), jsonFloat(r.w), jsonFloat(r.h)};
  // -1 when the element is not under an active canvas.
  if (const UiSystem* ui = scene().system<UiSystem>()) entry["drawOrder"] = ui->drawIndex(*this);
}

// A text: its key, what it shows in the run's language when that differs, and where it is active,
// the height it is drawn at and where its letters go (an element's texts are drawn inside its
// rect, wrapped to its width, and may spill out of its height).
void TextLabel::addToDump(nlohmann::ordered_json& entry) const {
  entry["text"] = text;
  const UiSystem* ui = object().scene().system<UiSystem>();
  std::string shown = ui ? ui->strings().shown(text) : text;
  if (shown != text) entry["shown"] = shown;
  const UiRect* rect = object().part<UiRect>();
  // An inactive label still reports its text; only the measured entries below need a laid-out
  // rect.
  if (!rect || !object().activeInHierarchy()) return;
  const Rect local = rect->localRect();
  const auto corners = rect->screenCorners();
  // Corners 0 and 3 are the bottom and top of the left side, so its length gives the drawn height
  // even when the element is rotated. With fontSize 48, a local height of 100 and a side 50 pixels
  // long, the text is 24 pixels high.
  const Vec2 side = corners[3] - corners[0];
  const float up = std::sqrt(side.x * side.x + side.y * side.y);
  const float px = local.h > 0 ? fontSize * up / local.h : 0;
  entry["fontPx"] = jsonFloat(px);
  entry["textColor"] = colorText(color);
  if (bold) entry["bold"] = true;
  if (outline.a > 0 && outlineWidth > 0) entry["outline"] = colorText(outline);
  World& world = scene().world();
  const TextMeasure::Ink ink = world.shared<TextMeasure>().ink(*this, shown, rect->screenBounds(), px, world.log());
  if (ink.rect.w > 0) entry["textRect"] = {jsonFloat(ink.rect.x), jsonFloat(ink.rect.y), jsonFloat(ink.rect.w), jsonFloat(ink.rect.h)};
  if (ink.brokeWord) entry["brokenWord"] = true;
}

void Canvas::addToDump(nlohmann::ordered_json& entry) const {
  entry["canvas"] = {{"sortOrder", sortOrder}, {"followsParent", followParent}};
}

void Image::addToDump(nlohmann::ordered_json& entry) const { entry["color"] = colorText(color); }

void FillImage::addToDump(nlohmann::ordered_json& entry) const { entry["fill"] = jsonFloat(fillAmount); }
void SliderBar::addToDump(nlohmann::ordered_json& entry) const { entry["slider"] = jsonFloat(value); }
// Pressable now: a tap on its middle would press it (UiSystem::wouldPress).
void Button::addToDump(nlohmann::ordered_json& entry) const {
  const UiSystem* ui = scene().system<UiSystem>();
  entry["button"] = {{"interactable", interactable}, {"pressable", ui && ui->wouldPress(*this)}};
}

// UiSystem::layout writes screen coordinates and the canvas scale into this placement, which only
// works if a parent's transform does not add to them.
void Canvas::attached() { object().placement().setOwnSpace(true); }

bool Canvas::landscapeFor(Vec2 screen) const {
  // Both sizes must be set, and a square screen counts as portrait.
  return landscapeSize.x > 0 && landscapeSize.y > 0 && screen.x > screen.y;
}

float Canvas::scaleFor(Vec2 screen) const {
  const Vec2 reference = landscapeFor(screen) ? landscapeSize : referenceSize;
  // The layout divides by this scale, so a missing reference or an empty screen gives 1 and never
  // 0.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  return std::min(screen.x / reference.x, screen.y / reference.y);
}

void Canvas::activeChanged(bool active) {
  // Becoming active puts the canvas last in the system's list, so among equal sort orders it draws
  // on top.
  if (auto* ui = scene().system<UiSystem>()) ui->canvasActive(*this, active);
}

void Button::remap(const CloneMap& map) {
  for (auto& b : onClick) b.target = remapRef(b.target, map);
}

float SliderBar::normalized() const {
  // An empty range would divide by zero. Otherwise a value of 15 in 10..30 gives 0.25.
  if (maxValue == minValue) return 0;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

UiParentBox UiRect::layout(const UiParentBox& parent) {
  Placement& pl = object().placement();
  // A move of the placement by code since the last pass shifts the anchored position of the
  // place that was in use.
  if (hasWritten_) {
    // If the last pass wrote x = 100 and code has since moved the placement to 110, the anchored x
    // grows by 10. Without this the pass would put the element back.
    const Vec3 moved = pl.localPosition();
    const Vec2 by{moved.x - written_.x, moved.y - written_.y};
    Vec2& shifted = wasLandscape_ && landscape ? landscape->anchoredPosition : anchoredPosition;
    shifted = shifted + by;
  }
  wasLandscape_ = parent.landscape && landscape.has_value();
  // A copy is kept so that pivotNow and localRect match this pass even if the public fields change
  // before the next one.
  now_ = wasLandscape_ ? *landscape : UiPlace{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
  const Vec2 ps = parent.size;
  // Anchors 0 and 1 in a parent 800 wide with a sizeDelta of -40 give 760; equal anchors leave
  // just the sizeDelta.
  size_ = {(now_.anchorMax.x - now_.anchorMin.x) * ps.x + now_.sizeDelta.x,
           (now_.anchorMax.y - now_.anchorMin.y) * ps.y + now_.sizeDelta.y};
  // The anchor reference point in the parent's local space.
  const Vec2 parentMin{parent.origin.x - parent.pivot.x * ps.x, parent.origin.y - parent.pivot.y * ps.y};
  const Vec2 amin{parentMin.x + now_.anchorMin.x * ps.x, parentMin.y + now_.anchorMin.y * ps.y};
  const Vec2 amax{parentMin.x + now_.anchorMax.x * ps.x, parentMin.y + now_.anchorMax.y * ps.y};
  // The pivot picks the point between the two anchors: at 0.5 the middle, at 0 the lower one.
  const Vec2 ref{amin.x + (amax.x - amin.x) * now_.pivot.x, amin.y + (amax.y - amin.y) * now_.pivot.y};
  const Vec3 local{ref.x + now_.anchoredPosition.x, ref.y + now_.anchoredPosition.y, pl.localPosition().z};
  if (!(local == pl.localPosition())) pl.setLocalPosition(local);
  // Stored even when nothing was set, since the next pass measures moves from it.
  written_ = local;
  hasWritten_ = true;

  // Which of its sides lie on the safe area's edge: those on a parent's side that does.
  const float kOn = 0.5f;
  const Vec2 mine{local.x - now_.pivot.x * size_.x, local.y - now_.pivot.y * size_.y};
  const Vec2 parentMax{parentMin.x + ps.x, parentMin.y + ps.y};
  // An edge within half a canvas unit of the parent's counts as touching. A reach of 44 passes on
  // as 44 when the edges are 0.3 apart and becomes -1 at 2 apart; a side already inside stays
  // inside for all descendants.
  auto on = [&](float reach, float edge, float parentEdge) { return reach >= 0 && std::abs(edge - parentEdge) <= kOn ? reach : -1.0f; };
  // The origin is zero because a child's local space starts at this element's pivot. The landscape
  // flag passes on unchanged, so a child can use its landscape place under a parent that has none.
  UiParentBox box{size_, now_.pivot, {0, 0},
                  {on(parent.reach.left, mine.x, parentMin.x), on(parent.reach.right, mine.x + size_.x, parentMax.x),
                   on(parent.reach.bottom, mine.y, parentMin.y), on(parent.reach.top, mine.y + size_.y, parentMax.y)},
                  parent.landscape};
  // Cleared on every pass, so switching `bleed` off takes effect. The bleed stays out of size_ and
  // the box, which keeps the children where they were.
  bled_ = {};
  if (bleed) {
    auto out = [](float reach) { return reach > 0 ? reach : 0.0f; };
    bled_ = {out(box.reach.left), out(box.reach.right), out(box.reach.bottom), out(box.reach.top)};
  }
  return box;
}

Rect UiRect::localRect() const {
  const Vec2 p = pivotNow();
  // A width of 100 with pivot 0.5 and 20 of bleed on the left gives x = -70 and a width of 120.
  return {-p.x * size_.x - bled_.left, -p.y * size_.y - bled_.bottom,
          size_.x + bled_.left + bled_.right, size_.y + bled_.bottom + bled_.top};
}

Rect UiRect::screenBounds() const {
  const auto corners = screenCorners();
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vec2 c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Vec2> UiRect::screenCorners() const {
  Rect r = localRect();
  const Placement& pl = object().placement();
  std::vector<Vec2> out;
  // Counter-clockwise from the bottom left; TextLabel::addToDump relies on this order.
  for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}}) {
    Vec3 w = pl.transformPoint({c.x, c.y, 0});
    out.push_back({w.x, w.y});
  }
  return out;
}

Vec2 UiRect::screenCentre() const {
  // The middle of the drawn rect, bleed included, which UiSystem::wouldPress uses as its test
  // point.
  const Rect r = localRect();
  const Vec3 w = object().placement().transformPoint({r.x + 0.5f * r.w, r.y + 0.5f * r.h, 0});
  return {w.x, w.y};
}

bool UiRect::containsScreenPoint(Vec2 p) const {
  const Placement& pl = object().placement();
  Vec3 s = pl.lossyScale();
  // A scale of zero on either axis cannot be inverted, and such an element shows no area to hit.
  if (s.x == 0 || s.y == 0) return false;
  Vec3 local = pl.inverseTransformPoint({p.x, p.y, pl.position().z});
  return localRect().contains({local.x, local.y});
}

bool Button::press() {
  if (!interactable || !object().activeInHierarchy()) return false;
  // Counts accepted presses, even if no binding finds its operation.
  ++presses_;
  Scene& scene = object().scene();
  for (const ButtonBinding& b : onClick) {
    SceneObject* target = b.target.get();
    Behaviour* behaviour = target ? target->behaviour(b.className) : nullptr;
    const OperationInfo* op = behaviour && behaviour->behaviourClass() ? behaviour->behaviourClass()->operation(b.operation)
                                                                      : nullptr;
    // A missing target, behaviour or operation is logged and skipped, so the remaining bindings
    // still run.
    if (!op) {
      scene.world().log().warning("button \"" + object().path() + "\": no " + b.className + "." + b.operation +
                                  " to call");
      continue;
    }
    OpArg arg;
    arg.type = op->arg;
    if (b.arg.is_number()) {
      // Both forms are filled from one number: 2.7 gives f = 2.7 and i = 2. An argument that is
      // neither number nor string leaves only the type set.
      arg.f = b.arg.get<float>();
      arg.i = b.arg.get<int>();
    } else if (b.arg.is_string()) {
      arg.s = b.arg.get<std::string>();
      // A string for an operation that takes an object is looked up in the scene at press time.
      if (op->arg == ArgType::Object) arg.object = Ref<SceneObject>(scene.find(arg.s));
    }
    scene.callOperation(*behaviour, *op, arg);
  }
  return true;
}

}  // namespace eng
