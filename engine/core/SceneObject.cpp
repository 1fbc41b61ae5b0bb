/*
 * Hands a scene object its parts and behaviours, and carries changes of activity to them.
 * activeInHierarchy_ is recomputed down the tree from an object's own flags and its parent, while
 * delivered_ records what parts and behaviours were last told. hierarchyActivationChanged
 * recomputes the whole subtree first and only then delivers the differences, parents before
 * children.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace eng {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), placement_(*this) {
  registerIn(scene.world().handles());
  placement_.registerIn(scene.world().handles());
}

SceneObject::~SceneObject() = default;

Scene& Part::scene() const { return object().scene(); }

std::string SceneObject::path() const {
  std::string p = name_;
  for (const Placement* at = placement_.parent(); at; at = at->parent()) p = at->object().name() + "/" + p;
  return p;
}

void SceneObject::adoptPart(std::unique_ptr<Part> part) {
  part->registerIn(scene_->world().handles());
  Part& p = *part;
  parts_.push_back(std::move(part));
  p.attached();
  if (delivered_) p.activeChanged(true);
}

Behaviour& SceneObject::adoptBehaviour(std::unique_ptr<Behaviour> b, const BehaviourClass& cls) {
  return adoptBehaviour(std::move(b), &cls, cls.hooks);
}

Behaviour& SceneObject::adoptBehaviour(std::unique_ptr<Behaviour> b, const BehaviourClass* cls, unsigned hooks) {
  if (!cls) {
    const Behaviour& behaviour = *b;
    // A null cls comes from addBehaviour. The lookup may return null too; such a behaviour gets no
    // field binding and is not found by class name.
    cls = scene_->world().classOf(std::type_index(typeid(behaviour)));
  }
  b->registerIn(scene_->world().handles());
  b->owner_ = this;
  b->class_ = cls;
  b->hooks_ = hooks;
  behaviourHooks_ |= hooks;
  if (cls)
    for (auto& f : cls->fields)
      if (f.bind) f.bind(*b);
  Behaviour& ref = *b;
  behaviours_.push_back(std::move(b));
  scene_->behaviourAdded(ref);
  if (delivered_ && scene_->running()) {
    scene_->dispatch(ref, "created", [&] { ref.created(); });
    ref.wasCreated_ = true;
    scene_->dispatch(ref, "enabled", [&] { ref.enabled(); });
  }
  return ref;
}

Behaviour* SceneObject::behaviour(std::string_view className) const {
  for (auto& b : behaviours_)
    if (b->behaviourClass() && b->behaviourClass()->name == className) return b.get();
  return nullptr;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  hierarchyActivationChanged();
}

void SceneObject::markTemplate() {
  isTemplate_ = true;
  refreshTemplate();
  hierarchyActivationChanged();
}

void SceneObject::refreshTemplate() {
  const Placement* parent = placement_.parent();
  const bool now = isTemplate_ || (parent && parent->object().inTemplate_);
  // Descendants derive their state from this one, so an unchanged result ends the walk.
  if (now == inTemplate_) return;
  inTemplate_ = now;
  for (Placement* c : placement_.children()) c->object().refreshTemplate();
}

void SceneObject::setSuspended(bool suspended) {
  suspended_ = suspended;
  hierarchyActivationChanged();
}

void SceneObject::refreshActive(std::vector<Ref<SceneObject>>& changed) {
  const Placement* parent = placement_.parent();
  bool now = activeSelf_ && !isTemplate_ && !suspended_ && !pendingDestroy_ &&
             (!parent || parent->object().activeInHierarchy_);
  // A child switched on beneath an inactive parent stops here: its result is still false, so
  // nothing is queued.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  changed.emplace_back(this);
  for (Placement* c : placement_.children()) c->object().refreshActive(changed);
}

void SceneObject::hierarchyActivationChanged() {
  // Refs, not pointers: a hook may destroy or re-parent what comes after it. By index: a hook's
  // own changes go on the stack above these (and may move it in memory).
  std::vector<Ref<SceneObject>>& changed = scene_->activationStack();
  // With three entries waiting from an outer call, a nested one handles index 3 onwards and cuts
  // back to three, so the outer loop's index stays valid.
  const std::size_t from = changed.size();
  refreshActive(changed);
  // In a scene that is not running the list is dropped unheard; delivered_ keeps its old value, so
  // deliverActivation can still tell the object later.
  if (scene_->running())
    for (std::size_t i = from; i < changed.size(); ++i)
      if (SceneObject* o = changed[i].get()) o->deliverActivation();
  changed.resize(from);
}

void SceneObject::deliverActivation() {
  // An object switched on and off again before its turn finds both flags equal and hears nothing.
  if (delivered_ != activeInHierarchy_) deliver(activeInHierarchy_);
}

void SceneObject::deliver(bool active) {
  // Set before the hooks run: a behaviour added by one of them is not in the copy below, and
  // adoptBehaviour must see the object as active to call its first hooks.
  delivered_ = active;
  std::vector<Ref<Behaviour>> bs;
  for (auto& b : behaviours_) bs.emplace_back(b.get());
  if (active) {
    for (auto& p : parts_) p->activeChanged(true);
    for (auto& r : bs) {
      Behaviour* b = r.get();
      if (!b || !activeInHierarchy_) continue;
      if (!b->wasCreated_) {
        // Set before the call, so a hook that toggles its own object cannot run `created` twice.
        b->wasCreated_ = true;
        scene_->dispatch(*b, "created", [&] { b->created(); });
      }
      if (activeInHierarchy_) scene_->dispatch(*b, "enabled", [&] { b->enabled(); });
    }
  } else {
    for (auto& r : bs)
      if (Behaviour* b = r.get()) {
        scene_->stopRoutines(*b);
        if (b->wasCreated_) scene_->dispatch(*b, "disabled", [&] { b->disabled(); });
      }
    // Parts go last here and first on activation, so they are active while these hooks run.
    for (auto& p : parts_) p->activeChanged(false);
  }
  scene_->objectActivated(*this, active);
}

// Only notifies: the parts stay owned by parts_.
void SceneObject::removeParts() {
  for (auto& p : parts_) p->removed();
}

}  // namespace eng
