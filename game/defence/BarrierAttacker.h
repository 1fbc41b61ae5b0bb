#pragma once
// BarrierAttacker ("ZombieHsee"): a plain walker's reaction to a placed barrier: it stands and
// attacks inside the barrier's zone and walks on at speed 1 when it leaves it (a fixed 1,
// whatever its speed was before).
#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavAgent.h"

namespace game {

class BarrierAttacker final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<BarrierAttacker>& c);

  static constexpr float kWalkOnSpeed = 1;

  eng::Ref<eng::NavAgent> Enemy;
  eng::Ref<eng::AnimController> anim;

  void zoneEnter(eng::Collider& other) override;
  void zoneExit(eng::Collider& other) override;
};

}  // namespace game
