#pragma once
// gainreached: on the joystick player, which trails the starting player until the hall. It keeps
// the run's progress: the markers it passes set "rl" (this run) and raise "hlevel" (the record),
// and its two labels tell both as sentences of the area table (Areas.h). Until the hall marker it
// keeps the joystick player at a follow point behind the starting player (`camTarget`), by
// critically damped smoothing; at the hall marker control passes to the joystick player, its
// camera and the joystick; at the goal `Continue` shows.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vec3.h"
#include "engine/ui/UiRect.h"

namespace game {

class gainreached final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> Continue;          // shown when the goal is reached
  eng::Ref<eng::TextLabel> HiLevel;             // the farthest area ever
  eng::Ref<eng::TextLabel> RLevel;              // this run's area
  eng::Ref<eng::SceneObject> controlplayer;     // the joystick-steered player
  eng::Ref<eng::SceneObject> currentplayer;     // the player at the start
  eng::Ref<eng::SceneObject> controlplayercam;  // the joystick player's camera
  eng::Ref<eng::SceneObject> currentplayercam;  // the starting player's camera
  eng::Ref<eng::SceneObject> joystick;          // the on-screen joystick
  float distance = 0;                           // the follow point's offset back along -x
  float height = 0;                             // and up
  float smoothness = 0.3f;                      // smoothing time of the follow, seconds
  eng::Ref<eng::Placement> camTarget;           // what the follow point is taken from

  void begin() override;
  void tick() override;
  void lateTick() override;
  void zoneEnter(eng::Collider& other) override;

  bool handedOver() const { return hallnum == 0; }

 private:
  float rlevel = 0;   // the area reached in this run
  float hlevel = 0;   // the record, as last read
  float hallnum = 1;  // 1 until the hall marker, then 0
  eng::Vec3 velocity{};
};

}  // namespace game
