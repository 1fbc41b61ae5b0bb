#pragma once
// Ship ("burstAShip"): a ship that pirates wreck. A pirate whose volume meets it bursts it (the
// chest it carried shows, and its end panel 4 s later); one that runs into it only bursts it.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class Ship final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Ship>& c);

  static constexpr float kEndPanelDelay = 4;

  eng::Ref<eng::SceneObject> bursting;
  eng::Ref<eng::SceneObject> ship;
  eng::Ref<eng::SceneObject> Chest;
  eng::Ref<eng::SceneObject> EndCont;

  void contactEnter(eng::Collider& other) override;
  void burst();
  void EndContOn();
};

}  // namespace game
