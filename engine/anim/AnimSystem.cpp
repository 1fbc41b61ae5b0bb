/*
 * Keeps lists of a scene's active animators, attaches and pose locks, which the system is told
 * about as they become active or inactive. Each update steps the animators, then places the
 * attached objects, then applies the locks, so a lock has the last word. Handles that have gone
 * empty are dropped along the way.
 */
#include "engine/anim/AnimSystem.h"

#include "engine/anim/AnimController.h"
#include "engine/anim/Attach.h"
#include "engine/anim/PoseLock.h"
#include "engine/core/SceneObject.h"

namespace eng {

void AnimSystem::controllerActive(AnimController& c, bool active) {
  // Entries are blanked and not erased, because this can be called from inside a step, where
  // erasing would shift the animators still to be visited.
  for (auto& r : controllers_)
    if (r.get() == &c) r = Ref<AnimController>();
  if (active) controllers_.emplace_back(c);
  if (!stepping_) std::erase_if(controllers_, [](const Ref<AnimController>& r) { return !r; });
}

void AnimSystem::update(float dt) {
  stepping_ = true;
  // Animators that become active during the pass (an event made them) start next frame.
  const std::size_t n = controllers_.size();
  // Indexing is needed here: an animator added during a step may reallocate the vector and
  // invalidate iterators.
  for (std::size_t i = 0; i < n; ++i)
    if (AnimController* c = controllers_[i].get(); c && c->object().activeInHierarchy()) c->step(dt);
  stepping_ = false;
  std::erase_if(controllers_, [](const Ref<AnimController>& r) { return !r; });
  std::erase_if(attaches_, [](const Ref<Attach>& r) { return !r; });
  for (auto& r : attaches_) r->apply();
  std::erase_if(locks_, [](const Ref<PoseLock>& r) { return !r; });
  for (auto& r : locks_) r->apply();
}

void AnimSystem::lockActive(PoseLock& lock, bool active) {
  std::erase_if(locks_, [&](const Ref<PoseLock>& r) { return !r || r.get() == &lock; });
  if (active) locks_.emplace_back(lock);
}

void AnimSystem::attachActive(Attach& attach, bool active) {
  std::erase_if(attaches_, [&](const Ref<Attach>& r) { return !r || r.get() == &attach; });
  if (active) attaches_.emplace_back(attach);
}

std::size_t AnimSystem::activeCount() const {
  std::size_t k = 0;
  for (auto& r : controllers_) k += r ? 1 : 0;
  return k;
}

}  // namespace eng
