#pragma once
// FollowOnScreen: keeps an interface element on the screen point of a thing in the world, seen
// through the main camera, so a hint points at what it means on any screen and while the camera
// moves (the first tutorial's hand on its barrel). Once the thing is gone the element stays where
// it was last.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace game {

class FollowOnScreen final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<FollowOnScreen>& c);

  eng::Ref<eng::Placement> target;
  eng::Vec3 offset{};

  void lateTick() override;
};

}  // namespace game
