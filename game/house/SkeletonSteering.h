#pragma once
// SkeletonSteering ("EnemyBehavior"): steers the skeleton's agent every frame from the shared
// keys. It runs at "EnemySpeed" towards the player; it stands while the axe counter "axenum1" is
// above 0 or while the chase is halted ("stopset"); while stunned ("stopset2") it heads for `pp`
// instead.
#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavAgent.h"

namespace game {

class SkeletonSteering final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<SkeletonSteering>& c);

  eng::Ref<eng::NavAgent> Enemy;
  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::Placement> player;
  eng::Ref<eng::Placement> pp;
  float speed = 2.1f;

  void begin() override;
  void tick() override;

 private:
  float looknum_ = 0;  // "looknum" is never written: it has no effect
  float stopset_ = 0;
  float stopset2_ = 0;
  float axenum_ = 0;
};

}  // namespace game
