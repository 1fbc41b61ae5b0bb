#pragma once
// SkeletonRelease ("skelon"): switches `skel`, the skeleton, on when it begins; beside a
// SkeletonSpawn it lets the skeleton loose in its lair.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class SkeletonRelease final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<SkeletonRelease>& c);

  eng::Ref<eng::SceneObject> skel;

  void begin() override { skel->setActive(true); }
};

}  // namespace game
