#pragma once
// Mummy ("mumystay"), on the mummy: its control shows while the player is within reach (1.5); the
// control (clickk) wakes the real mummy and hands play, for good, from the player and its camera
// to the second player and camera.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class Mummy final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Mummy>& c);

  static constexpr float kReach = 1.5f;

  eng::Ref<eng::Placement> player;
  eng::Ref<eng::SceneObject> click;
  eng::Ref<eng::SceneObject> mumymul;
  eng::Ref<eng::SceneObject> mumyreal;
  eng::Ref<eng::SceneObject> Player;
  eng::Ref<eng::SceneObject> Cam;
  eng::Ref<eng::SceneObject> ControlPlayer;
  eng::Ref<eng::SceneObject> ControlCam;
  eng::Ref<eng::SceneObject> burst;

  void tick() override;
  void clickk();
};

}  // namespace game
