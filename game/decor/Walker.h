#pragma once
// Walker: what the run's two players share. A walker is moved by code over flat ground (its body,
// if any, is kinematic and follows), stopped by solid things (Stride.h); its `figure` turns to
// face the way it goes and its `animator`'s bool "walk" is on while it moves, whoever moves it.
// TapWalker and StickWalker say where it wants to go.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace eng {
class AnimController;
}

namespace game {

class Walker : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Walker>& c);

  float speed = 3;
  float radius = 0.3f;
  float turnSpeed = 540;
  eng::Ref<eng::Placement> figure;
  eng::Ref<eng::AnimController> animator;

  // This frame's speed over the ground, whatever moved it.
  float groundSpeed() const { return groundSpeed_; }

 protected:
  // Goes this frame along `wish` (length 0..1, as a share of `speed`); returns how far it got.
  float walk(eng::Vec3 wish);

 private:
  void show(eng::Vec3 moved, float dt);

  eng::Vec3 velocity_{};
  eng::Vec3 lastSeen_{};
  bool seen_ = false;
  float groundSpeed_ = 0;
};

}  // namespace game
