#pragma once
// Steps the scene's active animators once per frame, in scaled time, in the order they became
// active.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"

namespace eng {

class AnimController;

class AnimSystem : public SceneSystem {
 public:
  using SceneSystem::SceneSystem;
  void update(float dt) override;
  // Animators tell the system when their object becomes active or inactive.
  void controllerActive(AnimController& c, bool active);
  std::size_t activeCount() const;

 private:
  std::vector<Ref<AnimController>> controllers_;
  bool stepping_ = false;
};

}  // namespace eng
