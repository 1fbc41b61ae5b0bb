#pragma once
// firetrap: a fire that burns 4 s and rests 4 s for ever, first lit 1 s after the scene begins.
// shootfire.fire puts a fire effect where its object is (an animation event or a control).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class firetrap final : public eng::Behaviour {
 public:
  static constexpr float kFirst = 1;  // seconds from begin to the first fire
  static constexpr float kOn = 4;
  static constexpr float kOff = 4;

  eng::Ref<eng::SceneObject> firechecker;  // the fire with its zone

  void begin() override { callLater("fireOn", kFirst); }
  void fireOn();
  void fireOff();
};

class shootfire final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> fireex;  // the fire effect's template

  void fire() { instantiate(*fireex, placement().position()); }
};

}  // namespace game
