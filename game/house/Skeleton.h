#pragma once
// Skeleton ("skeletonscript"): the skeleton's axe counter, its walk animation and what it does to
// the bodies it bumps into. While the counter "axenum1" is above 0 it stands and swings its axe,
// the counter dropping by 0.04 every physics step (from 1: 25 steps); otherwise it walks, unless
// the chase is halted. It chops the furniture and doors in its way, a red hanger stops it and then
// sends it rushing at speed 8 until speedBack, and it cleans graffiti. While stunned, or angry
// after a red hanger, it ignores every collision.
//
// Cleaning holds it: a graffiti it bumps into keeps it scrubbing, standing, for as long as the
// graffiti takes to go (kCleanHold), so spraying one in its path buys the player time.
#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/SoundSource.h"

namespace game {

class Skeleton final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Skeleton>& c);

  static constexpr float kAxeStep = 0.04f;      // the counter's drop per physics step
  static constexpr float kRedRush = 1.5f;       // seconds from a red hanger to speedBack
  static constexpr float kPoofAfter = 0.7f;     // seconds from a red hanger to its speed puff
  static constexpr float kCleanHold = 3.0f;     // seconds it scrubs a graffiti (until the graffiti bursts)

  eng::Ref<eng::AnimController> skelanim;
  eng::Ref<eng::SoundSource> blade;
  float axenum = 0;
  eng::Ref<eng::SceneObject> speedpoof;

  void begin() override;
  void fixedTick() override;
  void contactEnter(eng::Collider& other) override;

  // The rush is over: back to the normal speed; collisions count again.
  void speedBack();
  // The puff at its feet as it rushes.
  void Poof();
  // The strike (an animation event or a control).
  void axe();

  bool isAngry() const { return angry_; }

 private:
  void chop(eng::SceneObject& thing, bool red);

  float stopset2_ = 0;
  bool angry_ = false;
};

}  // namespace game
