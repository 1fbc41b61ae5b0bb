#pragma once
// lightcontroller: the light control. LightOn switches the light on for 3 s and stuns the
// skeleton for 7 s ("stopset2" 1, its "dead" stagger); when the light goes out `butstop` is shown
// for 27 s. A press while it runs schedules the whole sequence again. LightToOff switches a light
// off 3 s after the scene begins.
//
// A second press while the skeleton is stunned renews the stun: it ends 7 s after the last press
// (a wake-up that a later press has overtaken leaves the skeleton stunned).
#include "engine/anim/AnimController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class lightcontroller final : public eng::Behaviour {
 public:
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
  float stopset2 = 0;
  int wakesDue = 0;  // wake-ups scheduled and not yet come
};

class LightToOff final : public eng::Behaviour {
 public:
  static constexpr float kAfter = 3;

  eng::Ref<eng::SceneObject> dirlight;

  void begin() override { callLater("Off", kAfter); }
  void Off() { dirlight->setActive(false); }
};

}  // namespace game
