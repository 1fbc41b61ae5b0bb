#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/ShownText.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/ViewportFrame.h"

namespace eng {
namespace {
void layoutTree(SceneObject& o, const UiParentBox& parent, Vec2 screen) {
  UiParentBox box = parent;
  if (auto* r = o.part<UiRect>()) {
    box = r->layout(parent);
    if (const auto* frame = o.part<ViewportFrame>(); frame && o.activeInHierarchy()) frame->frame(screen);
  }
  for (Placement* c : o.placement().children()) layoutTree(c->object(), box, screen);
}

void collect(SceneObject& o, std::vector<UiRect*>& out) {
  if (!o.activeInHierarchy()) return;
  if (auto* r = o.part<UiRect>()) out.push_back(r);
  for (Placement* c : o.placement().children()) collect(c->object(), out);
}

// Where a canvas's origin goes: the screen's corner, or the screen point of what it follows.
Vec3 originOf(const Canvas& c, const Scene& scene, Vec2 screen) {
  const Placement* parent = c.object().placement().parent();
  if (!c.followParent || !parent) return {};
  const ViewCamera* camera = mainCamera(scene);
  if (!camera) return {};
  const Vec3 at = camera->worldToScreen(parent->position() + c.worldOffset);
  if (at.z <= 0) return {-2 * screen.x, -2 * screen.y, 0};  // behind the camera: out of sight
  return {at.x, at.y, 0};
}

bool takesHits(const UiRect& r) {
  const SceneObject& o = r.object();
  if (auto* img = o.part<Image>()) return img->raycastTarget;
  if (auto* fill = o.part<FillImage>(); fill && !o.part<Button>()) return fill->raycastTarget;
  return o.part<Button>() || o.part<FillImage>() || o.part<SliderBar>() || o.part<Joystick>();
}

// The part P on the element hit or its nearest ancestor that has one.
template <class P>
P* upFrom(UiRect* hit) {
  for (Placement* at = hit ? &hit->object().placement() : nullptr; at; at = at->parent())
    if (auto* p = at->object().part<P>()) return p;
  return nullptr;
}

// The topmost element under a point in an object's tree: drawing order backwards (children
// draw after their parent, later siblings after earlier ones).
UiRect* topmostHit(const SceneObject& o, Vec2 p) {
  if (!o.activeInHierarchy()) return nullptr;
  const auto& children = o.placement().children();
  for (auto c = children.rbegin(); c != children.rend(); ++c)
    if (UiRect* r = topmostHit((*c)->object(), p)) return r;
  if (auto* r = o.part<UiRect>(); r && takesHits(*r) && r->containsScreenPoint(p)) return r;
  return nullptr;
}
}  // namespace

void UiSystem::canvasActive(Canvas& canvas, bool active) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
  if (active) canvases_.emplace_back(canvas);
}

void UiSystem::layout() {
  const Vec2 screen = scene().world().screenSize();
  const Insets& safe = scene().world().safeArea();
  for (auto& ref : canvases_) {
    Canvas* c = ref.get();
    if (!c || !c->object().activeInHierarchy()) continue;
    // A canvas covers the screen with its origin at the bottom-left corner (or over what it
    // follows), in its own units.
    Placement& pl = c->object().placement();
    const Vec3 origin = originOf(*c, scene(), screen);
    if (!(pl.localPosition() == origin)) pl.setLocalPosition(origin);
    // Its children are laid out in the safe area, in canvas units, the reference scaled to fit
    // it; each side of it knows how far the screen's edge lies beyond.
    const Insets in = c->safeArea && !c->followParent ? safe : Insets{};
    const Rect area = in.inside({0, 0, screen.x, screen.y});
    const float k = c->scaleFor({area.w, area.h});
    if (!(pl.localScale() == Vec3{k, k, 1})) pl.setLocalScale({k, k, 1});
    const UiParentBox box{{area.w / k, area.h / k},
                          {0, 0},
                          {area.x / k, area.y / k},
                          {in.left / k, in.right / k, in.bottom / k, in.top / k},
                          c->landscapeFor({area.w, area.h})};
    for (Placement* ch : pl.children()) layoutTree(ch->object(), box, screen);
  }
}

std::vector<UiSystem::Layer> UiSystem::drawOrder() const {
  std::vector<Layer> layers;
  for (auto& ref : canvases_) {
    Canvas* c = ref.get();
    if (!c || !c->object().activeInHierarchy()) continue;
    Layer l{c, {}};
    for (Placement* ch : c->object().placement().children()) collect(ch->object(), l.elements);
    layers.push_back(std::move(l));
  }
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Layer& a, const Layer& b) { return a.canvas->sortOrder < b.canvas->sortOrder; });
  return layers;
}

int UiSystem::drawIndex(const UiRect& element) const {
  const std::uint64_t frame = scene().world().clock().frameCount();
  if (frame != drawIndexFrame_) {
    drawIndexFrame_ = frame;
    drawIndex_.clear();
    int n = 0;
    for (const Layer& l : drawOrder())
      for (const UiRect* r : l.elements) drawIndex_[r] = n++;
  }
  const auto it = drawIndex_.find(&element);
  return it == drawIndex_.end() ? -1 : it->second;
}

UiRect* UiSystem::hitTest(Vec2 p) const {
  // Canvases from the top down, without making the drawing order: the highest sort order first,
  // of equal ones the one that became active last (the drawing order is a stable sort).
  const auto above = [](int order, std::size_t i, int thanOrder, std::size_t thanI) {
    return order != thanOrder ? order > thanOrder : i > thanI;
  };
  bool first = true;
  int lastOrder = 0;
  std::size_t lastIndex = 0;
  for (;;) {
    const Canvas* next = nullptr;
    std::size_t nextIndex = 0;
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
      const Canvas* c = canvases_[i].get();
      if (!c || !c->object().activeInHierarchy()) continue;
      if (!first && !above(lastOrder, lastIndex, c->sortOrder, i)) continue;  // visited already
      if (!next || above(c->sortOrder, i, next->sortOrder, nextIndex)) {
        next = c;
        nextIndex = i;
      }
    }
    if (!next) return nullptr;
    const auto& children = next->object().placement().children();
    for (auto c = children.rbegin(); c != children.rend(); ++c)
      if (UiRect* r = topmostHit((*c)->object(), p)) return r;
    first = false;
    lastOrder = next->sortOrder;
    lastIndex = nextIndex;
  }
}

Button* UiSystem::buttonAt(Vec2 p) const { return upFrom<Button>(hitTest(p)); }

Joystick* UiSystem::joystickAt(Vec2 p) const { return upFrom<Joystick>(hitTest(p)); }

bool UiSystem::wouldPress(const Button& button) const {
  const SceneObject& o = button.object();
  const auto* rect = o.part<UiRect>();
  if (!button.interactable || !rect || !o.activeInHierarchy()) return false;
  const Vec2 screen = scene().world().screenSize();
  const Vec2 c = rect->screenCentre();
  if (c.x < 0 || c.y < 0 || c.x > screen.x || c.y > screen.y) return false;
  return buttonAt(c) == &button;
}

bool UiSystem::takesPress(Vec2 p) const {
  UiRect* hit = hitTest(p);
  return upFrom<Button>(hit) || upFrom<Joystick>(hit);
}

bool UiSystem::onInterface(int pointer) const {
  for (const Owner& o : owners_)
    if (o.pointer == pointer) return o.interface;
  return false;
}

bool UiSystem::primaryOnInterface() const { return onInterface(input_->primaryPointer()); }

bool primaryOnInterface(const Scene& scene) {
  const UiSystem* ui = scene.system<UiSystem>();
  return ui && ui->primaryOnInterface();
}

void UiSystem::pointerDown(int pointer, Vec2 at) {
  std::erase_if(presses_, [&](const Press& p) { return p.pointer == pointer; });
  std::erase_if(owners_, [&](const Owner& o) { return o.pointer == pointer; });
  owners_.push_back({pointer, hitTest(at) != nullptr});
  if (Joystick* stick = joystickAt(at); stick && !stick->held()) {
    stick->take(pointer, at);
    held_.emplace_back(*stick);
    return;
  }
  Button* b = buttonAt(at);
  presses_.push_back({pointer, b ? Ref<Button>(*b) : Ref<Button>()});
}

void UiSystem::pointerUp(int pointer, Vec2 at) {
  for (Owner& o : owners_)
    if (o.pointer == pointer) o.up = true;
  Button* began = nullptr;
  bool known = false;
  for (auto it = presses_.begin(); it != presses_.end(); ++it)
    if (it->pointer == pointer) {
      began = it->button.get();
      known = true;
      presses_.erase(it);
      break;
    }
  for (auto& stick : held_)
    if (stick && stick->pointer() == pointer) stick->letGo();
  Button* b = buttonAt(at);
  // A pointer that went down before this scene began is not followed: it presses nothing but a
  // button that accepts drops.
  if (b && ((known && b == began) || b->acceptsDrop)) b->press();
}

bool UiSystem::pressByName(const std::string& name) {
  Button* found = nullptr;
  scene().forEachObject([&](SceneObject& o) {
    if (found || o.name() != name || !o.activeInHierarchy()) return;
    if (auto* b = o.part<Button>(); b && b->interactable) found = b;
  });
  if (!found) {
    scene().world().log().warning("press: no active button on an object named " + quotedName(name));
    return false;
  }
  return found->press();
}

void UiSystem::beginFrame() {
  layout();
  const Input& in = *input_;
  std::erase_if(owners_, [](const Owner& o) { return o.up; });  // came up last frame
  for (const PointerEvent& e : in.pointerEvents()) {
    if (e.down) pointerDown(e.id, e.position);
    else pointerUp(e.id, e.position);
  }
  // Held sticks follow their pointers; one whose pointer is gone, or that was switched off, lets go.
  std::erase_if(held_, [&](const Ref<Joystick>& stick) {
    if (!stick || !stick->held()) return true;
    Vec2 at;
    if (stick->object().activeInHierarchy() && in.pointerHeld(*stick->pointer(), at)) {
      stick->follow(at);
      return false;
    }
    stick->letGo();
    return true;
  });
  for (const std::string& n : in.namedPresses()) pressByName(n);
}

}  // namespace eng
