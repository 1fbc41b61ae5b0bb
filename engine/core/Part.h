#pragma once
// Part: an engine component of a scene object (renderer, collider, body, agent, animator, effect,
// sound, light, camera, UI element...). Parts hold scene data and, where a library backs them,
// the library's handle; they hear of activation changes and of their removal.
#include <memory>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace eng {

class SceneObject;
class Scene;

// Originals to copies while a hierarchy is copied, so references inside the copy are remapped.
using CloneMap = std::unordered_map<const Object*, Object*>;

template <class T>
class Ref;

template <class T>
Ref<T> remapRef(const Ref<T>& r, const CloneMap& map) {
  if (T* p = r.get()) {
    auto it = map.find(p);
    if (it != map.end()) {
      Ref<T> out(static_cast<T*>(it->second));
      out.setFieldName(r.fieldName());
      return out;
    }
  }
  return r;
}

class Part : public Object {
 public:
  explicit Part(SceneObject& owner) : owner_(&owner) {}
  SceneObject& object() const { return *owner_; }
  Scene& scene() const;

  // The name scene files use for this kind of part ("BoxCollider", "TextLabel"...).
  virtual const char* typeName() const = 0;
  // A copy of this part's scene data on another object (no library handles).
  virtual std::unique_ptr<Part> clone(SceneObject& to) const = 0;
  // After a whole hierarchy was copied: point references into the copy.
  virtual void remap(const CloneMap& map) {}
  // What it shows a player, for the scene dump (engine/content/SceneDump.h): the keys it adds to
  // its object's entry ("text", "fill", "button"...). Most parts have nothing to add.
  virtual void addToDump(nlohmann::ordered_json& entry) const {}

  // Added to its object (the scene may still be loading).
  virtual void attached() {}
  // The object became active or inactive in the hierarchy of a running scene.
  virtual void activeChanged(bool active) {}
  // The object is being removed; the scene still exists.
  virtual void removed() {}

  // Internal: a copied part is moved onto its new object before it is adopted.
  void setOwner(SceneObject& to) { owner_ = &to; }

 protected:
  Part(const Part&) = default;

 private:
  SceneObject* owner_;
};

// clone() for parts whose data copies member by member (no library handles).
template <class P>
std::unique_ptr<Part> clonePart(const P& from, SceneObject& to) {
  auto p = std::make_unique<P>(from);
  p->setOwner(to);
  return p;
}

}  // namespace eng
