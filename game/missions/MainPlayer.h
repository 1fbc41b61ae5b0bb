#pragma once
// The player's character in a rescue mission, the object named "Player" (MainPlayerScript): a
// guard that catches it puts PlayerBody in its place. The body (killTheMainPlayerScrip) stands
// for 2 s, then its physics body is let go so that it falls, and 4 s after it appeared it shows
// the end panel.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class MainPlayerScript final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> PlayerBody;  // template left in its place on defeat
  eng::Ref<eng::SceneObject> EndPanel;    // kept for the scene; nothing reads it

  // Caught: PlayerBody takes its place (once, however many guards reach it in one frame).
  void EndOfTheGame();
};

class killTheMainPlayerScrip final : public eng::Behaviour {
 public:
  static constexpr float kFallAfter = 2;
  static constexpr float kEndPanelAfter = 4;

  eng::Ref<eng::SceneObject> EndCont;  // the end panel

  void begin() override;
  // Frees the own physics body of every constraint: it falls and turns.
  void fall();
  void EndContOn();
};

}  // namespace game
