#pragma once
// skeletonspawn places the skeleton at a random spot of its lair when it begins; skelon switches
// an object on when it begins. Together, on an object that comes on when the chase starts, they
// put the skeleton somewhere in the lair and let it loose.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class skeletonspawn final : public eng::Behaviour {
 public:
  // The lair: x and z are drawn from these ranges, both ends included; the floor is at y = 1.
  static constexpr float kMinX = -21, kMaxX = -14, kMinZ = -10, kMaxZ = 4, kY = 1;

  eng::Ref<eng::SceneObject> skeleton;

  void begin() override;
};

class skelon final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> skel;

  void begin() override { skel->setActive(true); }
};

}  // namespace game
