#pragma once
// WalkingKid ("PlayerBehavior"): the player, a kid, walks by itself over the navigation mesh to
// its goal `gain` at `playerspeed`, and its arrow turns towards `target`. Draw (a control) stops
// it for 2 s while it sprays a graffiti where it stands; meanwhile it only picks a walk point near
// one of its two anchors without moving. While the chase is halted ("stopset") it stands.
//
// He lingers by the skull: the first time he comes within its reach (SkullPickup) he stands a few
// seconds, so that a person has time to tap GRAB SKULL; taking it sends him on at once. Walking
// past at his pace, the skull would be in reach for about a second.
#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/SoundSource.h"
#include "engine/nav/NavAgent.h"

namespace game {

class WalkingKid final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<WalkingKid>& c);

  static constexpr float kDrawTime = 2;      // seconds a graffiti holds the player
  static constexpr float kArrowTurn = 50;    // the arrow's turn, per second
  static constexpr float kGroundProbe = 2;   // how far below a walk point the ground must be
  static constexpr float kWalkPointReached = 1;

  eng::Ref<eng::NavAgent> Enemy;
  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::Placement> player;
  eng::Ref<eng::Placement> gain;
  eng::Ref<eng::Placement> pp;
  float walkPointRange = 0;
  eng::Vec3 walkPoint{};
  eng::Ref<eng::NavAgent> agent;
  eng::LayerMask whatIsGround;
  float speed = 0;
  float sn = 20;
  eng::Ref<eng::Placement> wp1;
  eng::Ref<eng::Placement> wp2;
  eng::Ref<eng::Placement> targetIndicator;
  eng::Ref<eng::Placement> target;
  float playerspeed = 0;
  eng::Ref<eng::SceneObject> graffiti;
  eng::Ref<eng::SoundSource> footsteps;

  void begin() override;
  void tick() override;

  // Sprays a graffiti and stands 2 s (a control).
  void Draw();
  // Walks on.
  void Go();
  // A frame of drawing: stands, keeping a walk point as destination.
  void Patroling();
  // Stands where he is for `seconds` (or until walkOn), then walks on.
  void linger(float seconds);
  void walkOn();

  bool drawing() const { return run_ == 1; }
  bool lingering() const { return lingering_; }
  bool hasWalkPoint() const { return walkPointSet_; }

 private:
  void searchWalkPoint();

  float looknum_ = 0;  // "looknum" is never written: it has no effect
  float stopset_ = 0;
  bool walkPointSet_ = false;
  float num_ = 0;      // the last draw of searchWalkPoint
  float run_ = 0;      // 0 walking, 1 drawing
  bool lingering_ = false;
};

}  // namespace game
