#pragma once
// JoyWalker: joystick control, the way to play on once the power bar is empty and the hands are
// tired. The touch stick walks the hero over the navigation mesh at a person's pace (how far the
// thumb pushes says how fast, up to `speed`), in the directions of the view that follows it: up
// the screen walks away from the camera. The camera (`view`) follows the hero at `viewOffset`,
// smoothly, keeping its own angle. The hero fights by walking into the zombies: one inside its
// reach (the trigger on its object) takes a blow every `strikeEvery` seconds, one hit as from a
// thrown thing (a big zombie needs three), and its animators get the trigger "strike"; the bool
// "walk" is true while it walks. Zombies pay it no heed and walk on to the castle.
#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleEffect.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Joystick.h"

namespace game {

class JoyWalker final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<JoyWalker>& c);

  static constexpr float kLookAhead = 2;         // metres ahead of the hero its destination lies
  static constexpr float kViewSmoothing = 0.2f;  // seconds the view takes to catch up

  eng::Ref<eng::Joystick> stick;
  eng::Ref<eng::NavAgent> agent;
  eng::Ref<eng::Placement> view;
  eng::Vec3 viewOffset{0, 11, -8};
  float speed = 5;
  float strikeEvery = 0.45f;
  eng::Ref<eng::AnimController> boyAnim;
  eng::Ref<eng::AnimController> girlAnim;
  eng::Ref<eng::ParticleEffect> strikePart;

  void begin() override;
  void tick() override;
  void lateTick() override;
  void zoneStay(eng::Collider& other) override;

  // Blows dealt so far.
  int strikes() const { return strikes_; }

 private:
  float sinceStrike_ = 1e9f;
  int strikes_ = 0;
  eng::Vec3 viewVelocity_{};
};

}  // namespace game
