#pragma once
// SceneObject: a named object of a scene with a tag, a layer, an active flag, a Placement,
// engine parts and behaviours.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Part.h"
#include "engine/core/Placement.h"

namespace eng {

class Scene;

class SceneObject : public Object {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Placement& placement() { return placement_; }
  const Placement& placement() const { return placement_; }

  // "/"-separated path of names from the scene root.
  std::string path() const;

  // Parts.
  template <class P, class... Args>
  P& addPart(Args&&... args) {
    auto p = std::make_unique<P>(*this, std::forward<Args>(args)...);
    P& ref = *p;
    adoptPart(std::move(p));
    return ref;
  }
  void adoptPart(std::unique_ptr<Part> part);
  template <class P>
  P* part() const {
    for (auto& p : parts_)
      if (auto* c = dynamic_cast<P*>(p.get())) return c;
    return nullptr;
  }
  template <class P>
  std::vector<P*> partsOf() const {
    std::vector<P*> out;
    for (auto& p : parts_)
      if (auto* c = dynamic_cast<P*>(p.get())) out.push_back(c);
    return out;
  }
  // The first part of type P on this object or a descendant (depth first).
  template <class P>
  P* partInChildren(bool includeInactive = true) const;
  // Every part of type P on this object and its descendants.
  template <class P>
  std::vector<P*> partsInChildren(bool includeInactive = true) const;
  const std::vector<std::unique_ptr<Part>>& parts() const { return parts_; }

  // Behaviours.
  // Adds a behaviour by its C++ type (its class is the first name registered for the type, if any).
  template <class B>
  B& addBehaviour() {
    auto b = std::make_unique<B>();
    B& ref = *b;
    adoptBehaviour(std::move(b), nullptr, hooksOf<B>());
    return ref;
  }
  // Adds a behaviour made by the registry for `cls` (scene files, copies, code naming a class).
  Behaviour& adoptBehaviour(std::unique_ptr<Behaviour> b, const struct BehaviourClass& cls);
  template <class B>
  B* behaviour() const {
    for (auto& b : behaviours_)
      if (auto* c = dynamic_cast<B*>(b.get())) return c;
    return nullptr;
  }
  Behaviour* behaviour(std::string_view className) const;
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  // The hooks (HookBits) that any of its behaviours overrides.
  unsigned behaviourHooks() const { return behaviourHooks_; }

  // Destruction is deferred to the end of the frame's update phase.
  bool pendingDestroy() const { return pendingDestroy_; }
  // Templates (loaded prefabs) and everything under them are never active and never receive
  // hooks; they are copied. Kept up to date when a template is marked or an object re-parented.
  bool isTemplate() const { return inTemplate_; }

  // Internal, used by Scene and Placement.
  void hierarchyActivationChanged();
  void markTemplate();
  // The parent changed: whether it lies under a template, for it and its descendants.
  void refreshTemplate();
  void markPendingDestroy() { pendingDestroy_ = true; }
  // While suspended (a copy being built) the object counts as inactive and hears nothing.
  void setSuspended(bool suspended);
  // Tells parts and behaviours about the current activeInHierarchy if they have not heard it.
  void deliverActivation();
  void removeParts();

 private:
  Behaviour& adoptBehaviour(std::unique_ptr<Behaviour> b, const struct BehaviourClass* cls, unsigned hooks);
  void refreshActive(std::vector<Ref<SceneObject>>& changed);
  void deliver(bool active);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;  // marked as a template itself
  bool inTemplate_ = false;  // it or an ancestor is marked
  bool pendingDestroy_ = false;
  bool suspended_ = false;
  bool delivered_ = false;  // what parts and behaviours were last told: active or not
  unsigned behaviourHooks_ = 0;
  Placement placement_;
  std::vector<std::unique_ptr<Part>> parts_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

template <class P>
P* SceneObject::partInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (P* p = part<P>()) return p;
  for (Placement* c : placement_.children())
    if (P* p = c->object().partInChildren<P>(includeInactive)) return p;
  return nullptr;
}

template <class P>
std::vector<P*> SceneObject::partsInChildren(bool includeInactive) const {
  std::vector<P*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (P* p : partsOf<P>()) out.push_back(p);
  for (Placement* c : placement_.children()) {
    auto sub = c->object().partsInChildren<P>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

}  // namespace eng
