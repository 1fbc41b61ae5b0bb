#pragma once
// Decoy ("whitemanscript"): the decoy figure, a tool. It walks to `point` on the navigation mesh,
// every frame, and bursts every zombie it touches (the `objectscript` of an object named exactly
// "Zombie"), drawing its weapon ("draw") and running from then on ("run").
//
// Touching is a solid contact or a zone's: walkers steer round other agents and keep their
// distance from them, so one that passes the decoy never bumps into it. The figure carries its
// reach as a trigger (the sword's sweep); a zombie that comes into it is met as one it touches.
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
  void zoneEnter(eng::Collider& other) override;

 private:
  void meet(eng::Collider& other);
};

}  // namespace game
