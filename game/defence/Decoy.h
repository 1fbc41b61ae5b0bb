#pragma once
// The decoy figure, a tool: it walks to `point` on the navigation mesh, every frame, and bursts
// every zombie it touches (the `objectscript` of an object named exactly "Zombie"), drawing its
// weapon ("draw") and running from then on ("run").
#include "engine/anim/AnimController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/nav/NavAgent.h"

namespace game {

class whitemanscript final : public eng::Behaviour {
 public:
  eng::Vec3 point;                     // where it walks to
  eng::Ref<eng::AnimController> anim;  // trigger "draw", bool "run"
  eng::Ref<eng::NavAgent> navMan;      // its agent

  void tick() override;
  void contactEnter(eng::Collider& other) override;
};

}  // namespace game
