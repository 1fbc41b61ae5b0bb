#pragma once
// mumystay, on the mummy: its control shows while the player is within reach (1.5); the control
// (clickk) wakes the real mummy and hands play, for good, from the player and its camera to the
// second player and camera. gungrab shows an object while the player is within `num`.
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class mumystay final : public eng::Behaviour {
 public:
  static constexpr float kReach = 1.5f;

  eng::Ref<eng::Placement> player;
  eng::Ref<eng::SceneObject> click;     // the control
  eng::Ref<eng::SceneObject> mumymul;   // the mummy as it lies
  eng::Ref<eng::SceneObject> mumyreal;  // the mummy awake
  eng::Ref<eng::SceneObject> Player;    // the second player
  eng::Ref<eng::SceneObject> Cam;       // its camera
  eng::Ref<eng::SceneObject> ControlPlayer;
  eng::Ref<eng::SceneObject> ControlCam;
  eng::Ref<eng::SceneObject> burst;

  void tick() override;
  void clickk();
};

class gungrab final : public eng::Behaviour {
 public:
  eng::Ref<eng::Placement> player;
  eng::Ref<eng::SceneObject> Camera;  // shown near the player
  float num = 10;

  void tick() override;
};

}  // namespace game
