#pragma once
// Bomb ("weaponscript"): a bomb. While it is carried its burst button shows; a press of the button
// sets it off two seconds later, where it is by then: an explosion and a blast wave take its place.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class Bomb final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Bomb>& c);

  static constexpr float kFuse = 2;  // seconds from the press to the burst
  static constexpr float kWaveGrowth = 1.5f;

  eng::Ref<eng::SceneObject> burstbut;
  eng::Ref<eng::SceneObject> burst;
  eng::Ref<eng::SceneObject> burstwave;
  bool weapon = false;

  // How far the blast reaches from where the bomb goes off: the radius of its blast wave's zone
  // (0 without one). It sets on fire every walker whose body that zone meets.
  float blastReach() const;

  void BurstTrue();
  void BurstFalse();
  // The burst button: the bomb goes off in two seconds.
  void Timer();
  void Burst();
  void wave();
};

}  // namespace game
