#pragma once
// Steps the scene's active animators once per frame, in scaled time, in the order they became
// active; then puts the attached things on their targets and applies the pose locks.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"

namespace eng {

class AnimController;
class Attach;
class PoseLock;

class AnimSystem : public SceneSystem {
 public:
  using SceneSystem::SceneSystem;
  void update(float dt) override;
  // Animators tell the system when their object becomes active or inactive.
  void controllerActive(AnimController& c, bool active);
  std::size_t activeCount() const;
  // Pose locks likewise.
  void lockActive(PoseLock& lock, bool active);
  void attachActive(Attach& attach, bool active);

 private:
  std::vector<Ref<AnimController>> controllers_;
  std::vector<Ref<Attach>> attaches_;
  std::vector<Ref<PoseLock>> locks_;
  bool stepping_ = false;
};

}  // namespace eng
