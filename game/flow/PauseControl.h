#pragma once
// PauseControl ("pause"): the pause button toggles between running and a frozen game, showing the
// control that fits (Pause while running, Continue while paused).
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class PauseControl final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<PauseControl>& c);

  eng::Ref<eng::SceneObject> Pause;
  eng::Ref<eng::SceneObject> Continue;

  void begin() override;
  void pauseGame();

  bool isPaused() const { return isPaused_; }

 private:
  bool isPaused_ = false;
};

}  // namespace game
