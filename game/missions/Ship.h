#pragma once
// burstAShip: a ship that pirates wreck. A pirate whose volume meets it bursts it (the chest it
// carried shows, and its end panel 4 s later); one that runs into it only bursts it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class burstAShip final : public eng::Behaviour {
 public:
  static constexpr float kEndPanelDelay = 4;

  eng::Ref<eng::SceneObject> bursting;  // the burst effect
  eng::Ref<eng::SceneObject> ship;
  eng::Ref<eng::SceneObject> Chest;
  eng::Ref<eng::SceneObject> EndCont;   // the end panel

  void contactEnter(eng::Collider& other) override;
  void burst();
  void EndContOn();
};

}  // namespace game
