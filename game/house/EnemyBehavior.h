#pragma once
// EnemyBehavior: steers the skeleton's agent every frame from the shared keys. It runs at
// "EnemySpeed" towards the player; it stands while the axe counter "axenum1" is above 0 or while
// the chase is halted ("stopset"); while stunned ("stopset2") it heads for `pp` instead.
#include "engine/anim/AnimController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavAgent.h"

namespace game {

class EnemyBehavior final : public eng::Behaviour {
 public:
  eng::Ref<eng::NavAgent> Enemy;
  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::Placement> player;  // the chased player
  eng::Ref<eng::Placement> pp;      // where it heads while stunned
  float speed = 2.1f;               // its normal speed, published at begin; then the last "EnemySpeed"

  void begin() override;
  void tick() override;

 private:
  float looknum = 0;  // "looknum" is never written: it has no effect
  float stopset = 0;
  float stopset2 = 0;
  float axenum = 0;
};

}  // namespace game
