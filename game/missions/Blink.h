#pragma once
// checkback: a blinker. `back` is shown for 5 s, hidden for 0.1 s, and so on for as long as the
// object lives (in game time: it stops while the game is frozen).
// handScript: a marker of the scenes whose hooks do nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class checkback final : public eng::Behaviour {
 public:
  static constexpr float kShown = 5;
  static constexpr float kHidden = 0.1f;

  eng::Ref<eng::SceneObject> back;  // the object that blinks

  void begin() override;
  void off();
  void on();
};

class handScript final : public eng::Behaviour {};

}  // namespace game
