#pragma once
// runaway: a bystander who flees and screams for 5 s when the skeleton comes into its zone.
// doorOpening: a door that swings open, for good, when the player walks into its zone.
#include "engine/anim/AnimController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/SoundSource.h"

namespace game {

class runaway final : public eng::Behaviour {
 public:
  static constexpr float kFlight = 5;

  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::SoundSource> scream;

  void begin() override;
  void zoneEnter(eng::Collider& other) override;
  void backtook();
};

class doorOpening final : public eng::Behaviour {
 public:
  static constexpr float kOpen = 245;  // degrees about y, in the world

  void zoneEnter(eng::Collider& other) override;
};

}  // namespace game
