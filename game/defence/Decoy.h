#pragma once
// Decoy ("whitemanscript"): the decoy figure, a tool. It walks to `point` on the navigation mesh,
// every frame, and bursts every zombie it touches (the `objectscript` of an object named exactly
// "Zombie"), drawing its weapon ("draw") and running from then on ("run").
#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/nav/NavAgent.h"

namespace game {

class Decoy final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Decoy>& c);

  eng::Vec3 point;
  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::NavAgent> navMan;

  void tick() override;
  void contactEnter(eng::Collider& other) override;
};

}  // namespace game
