#pragma once
// FleeingBystander ("runaway"): a bystander who flees and screams for 5 s when the skeleton comes
// into its zone.
#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/SoundSource.h"

namespace game {

class FleeingBystander final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<FleeingBystander>& c);

  static constexpr float kFlight = 5;

  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::SoundSource> scream;

  void begin() override;
  void zoneEnter(eng::Collider& other) override;
  void backtook();
};

}  // namespace game
