#pragma once
// PlayerBehavior: the player walks by itself over the navigation mesh to its goal `gain` at
// `playerspeed`, and its arrow turns towards `target`. Draw (a control) stops it for 2 s while it
// sprays a graffiti where it stands; meanwhile it only picks a walk point near one of its two
// anchors without moving. While the chase is halted ("stopset") it stands.
#include "engine/anim/AnimController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/SoundSource.h"
#include "engine/nav/NavAgent.h"

namespace game {

class PlayerBehavior final : public eng::Behaviour {
 public:
  static constexpr float kDrawTime = 2;      // seconds a graffiti holds the player
  static constexpr float kArrowTurn = 50;    // the arrow's turn, per second
  static constexpr float kGroundProbe = 2;   // how far below a walk point the ground must be
  static constexpr float kWalkPointReached = 1;

  eng::Ref<eng::NavAgent> Enemy;       // receives the goal as destination
  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::Placement> player;     // kept for the scene
  eng::Ref<eng::Placement> gain;       // the goal
  eng::Ref<eng::Placement> pp;         // kept for the scene
  float walkPointRange = 0;            // kept for the scene
  eng::Vec3 walkPoint{};
  eng::Ref<eng::NavAgent> agent;       // its speed is set; receives the walk point
  eng::LayerMask whatIsGround;
  float speed = 0;                     // kept for the scene
  float sn = 20;                       // kept for the scene
  eng::Ref<eng::Placement> wp1;
  eng::Ref<eng::Placement> wp2;
  eng::Ref<eng::Placement> targetIndicator;  // the arrow
  eng::Ref<eng::Placement> target;           // what it points at
  float playerspeed = 0;
  eng::Ref<eng::SceneObject> graffiti;       // the graffiti's template
  eng::Ref<eng::SoundSource> footsteps;

  void begin() override;
  void tick() override;

  // Sprays a graffiti and stands 2 s (a control).
  void Draw();
  // Walks on.
  void Go();
  // A frame of drawing: stands, keeping a walk point as destination.
  void Patroling();

  bool drawing() const { return run == 1; }
  bool hasWalkPoint() const { return walkPointSet; }

 private:
  void SearchWalkPoint();

  float looknum = 0;  // "looknum" is never written: it has no effect
  float stopset = 0;
  bool walkPointSet = false;
  float num = 0;      // the last draw of SearchWalkPoint
  float run = 0;      // 0 walking, 1 drawing
};

}  // namespace game
