#pragma once
// ExplorationRun ("gainreached"): on the joystick player, which trails the starting player until
// the hall. It keeps the run's progress: the markers it passes set "rl" (this run) and raise
// "hlevel" (the record), and its two labels tell both as sentences of the area table (Areas.h).
// Until the hall marker it keeps the joystick player at a follow point behind the starting player
// (`camTarget`), by critically damped smoothing; at the hall marker control passes to the
// joystick player, its camera and the joystick; at the goal `Continue` shows.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vec3.h"
#include "engine/ui/UiRect.h"

namespace game {

class ExplorationRun final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<ExplorationRun>& c);

  eng::Ref<eng::SceneObject> Continue;
  eng::Ref<eng::TextLabel> HiLevel;
  eng::Ref<eng::TextLabel> RLevel;
  eng::Ref<eng::SceneObject> controlplayer;
  eng::Ref<eng::SceneObject> currentplayer;
  eng::Ref<eng::SceneObject> controlplayercam;
  eng::Ref<eng::SceneObject> currentplayercam;
  eng::Ref<eng::SceneObject> joystick;
  float distance = 0;
  float height = 0;
  float smoothness = 0.3f;
  eng::Ref<eng::Placement> camTarget;

  void begin() override;
  void tick() override;
  void lateTick() override;
  void zoneEnter(eng::Collider& other) override;

  bool handedOver() const { return hallnum_ == 0; }

 private:
  float rlevel_ = 0;   // the area reached in this run
  float hlevel_ = 0;   // the record, as last read
  float hallnum_ = 1;  // 1 until the hall marker, then 0
  eng::Vec3 velocity_{};
};

}  // namespace game
