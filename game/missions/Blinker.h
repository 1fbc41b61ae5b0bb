#pragma once
// Blinker ("checkback"): `back` is shown for 5 s, hidden for 0.1 s, and so on for as long as the
// object lives (in game time: it stops while the game is frozen).
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class Blinker final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Blinker>& c);

  static constexpr float kShown = 5;
  static constexpr float kHidden = 0.1f;

  eng::Ref<eng::SceneObject> back;

  void begin() override;
  void off();
  void on();
};

}  // namespace game
