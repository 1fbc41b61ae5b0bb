#pragma once
// SkeletonSpawn ("skeletonspawn") places the skeleton at a random spot of its lair when it
// begins. Beside a SkeletonRelease, on an object that comes on when the chase starts, it puts the
// skeleton somewhere in the lair and lets it loose.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class SkeletonSpawn final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<SkeletonSpawn>& c);

  // The lair: x and z are drawn from these ranges, both ends included; the floor is at y = 1.
  static constexpr float kMinX = -21, kMaxX = -14, kMinZ = -10, kMaxZ = 4, kY = 1;

  eng::Ref<eng::SceneObject> skeleton;

  void begin() override;
};

}  // namespace game
