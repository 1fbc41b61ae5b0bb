#pragma once
// LightController ("lightcontroller"): the light control. LightOn switches the light on for 3 s
// and stuns the skeleton for 7 s ("stopset2" 1, its "dead" stagger); when the light goes out
// `butstop` is shown for 27 s. A press while it runs schedules the whole sequence again.
//
// A second press while the skeleton is stunned renews the stun: it ends 7 s after the last press
// (a wake-up that a later press has overtaken leaves the skeleton stunned).
#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class LightController final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<LightController>& c);

  static constexpr float kLit = 3;        // seconds the light stays on
  static constexpr float kStun = 7;       // seconds the skeleton is stunned
  static constexpr float kStopShown = 27; // seconds butstop shows once the light is out

  eng::Ref<eng::SceneObject> dirlight;
  eng::Ref<eng::SceneObject> butstop;
  eng::Ref<eng::AnimController> skelanim;

  void begin() override;

  void LightOn();
  void Off();
  void shield();
  void soff();
  void skelawake();

 private:
  float stopset2_ = 0;
  int wakesDue_ = 0;  // wake-ups scheduled and not yet come
};

}  // namespace game
