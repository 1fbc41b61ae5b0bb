/*
 * Lists an Attach with the scene's animation system while it is active, and on each apply copies
 * the world position and rotation, but not the scale, of the first active target.
 */
#include "engine/anim/Attach.h"

#include "engine/anim/AnimSystem.h"
#include "engine/core/Scene.h"

namespace eng {

void Attach::remap(const CloneMap& map) {
  for (auto& t : targets) t = remapRef(t, map);
}

void Attach::activeChanged(bool active) {
  if (auto* anim = scene().system<AnimSystem>()) anim->attachActive(*this, active);
}

void Attach::removed() {
  if (auto* anim = scene().system<AnimSystem>()) anim->attachActive(*this, false);
}

const SceneObject* Attach::current() const {
  for (const auto& t : targets)
    if (t && t->activeInHierarchy()) return t.get();
  return nullptr;
}

void Attach::apply() {
  const SceneObject* target = current();
  // A target that is the object itself counts as none, and the object stays put.
  if (!target || target == &object()) return;
  Placement& p = object().placement();
  const Placement& to = target->placement();
  if (!(p.position() == to.position())) p.setPosition(to.position());
  if (!(p.rotation() == to.rotation())) p.setRotation(to.rotation());
}

}  // namespace eng
