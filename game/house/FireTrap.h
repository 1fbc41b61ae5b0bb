#pragma once
// FireTrap ("firetrap"): a fire that burns 4 s and rests 4 s for ever, first lit 1 s after the
// scene begins.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class FireTrap final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<FireTrap>& c);

  static constexpr float kFirst = 1;  // seconds from begin to the first fire
  static constexpr float kOn = 4;
  static constexpr float kOff = 4;

  eng::Ref<eng::SceneObject> firechecker;

  void begin() override { callLater("fireOn", kFirst); }
  void fireOn();
  void fireOff();
};

}  // namespace game
