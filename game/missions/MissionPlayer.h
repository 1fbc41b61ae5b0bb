#pragma once
// MissionPlayer ("MainPlayerScript"): the player's character in a rescue mission, the object named
// "Player". A guard that catches it puts PlayerBody (a DefeatedPlayer) in its place.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class MissionPlayer final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<MissionPlayer>& c);

  eng::Ref<eng::SceneObject> PlayerBody;
  eng::Ref<eng::SceneObject> EndPanel;

  // Caught: PlayerBody takes its place (once, however many guards reach it in one frame).
  void EndOfTheGame();
};

}  // namespace game
