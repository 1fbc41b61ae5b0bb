#pragma once
// ElectricWater ("electricityHurt"), on the water's trigger volume: once per run, as soon as the
// skeleton and the electric object "electro" are in the water together, the skeleton is stunned
// for 7 s ("stopset2" 1 and its "dead" stagger) and `elwater` sparks while "electro" lies in the
// water.
#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class ElectricWater final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<ElectricWater>& c);

  static constexpr float kStun = 7;

  eng::Ref<eng::AnimController> skelanim;
  eng::Ref<eng::SceneObject> elwater;

  void tick() override;
  void zoneEnter(eng::Collider& other) override;
  void zoneExit(eng::Collider& other) override;

  void skelawake();

  bool stunUsed() const { return specnum_ != 1; }

 private:
  float electronum_ = 0;  // 1 while "electro" is in the water
  bool skelin_ = false;   // the skeleton is in the water
  float specnum_ = 1;     // 1 while the stun is still to come
};

}  // namespace game
