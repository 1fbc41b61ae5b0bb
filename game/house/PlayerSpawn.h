#pragma once
// playerSpawn, on the object that carries the player: when the run begins it puts the player at
// the start of the stage stored in "checknum" (Stages.h) and switches it on; the skeleton comes
// on 3 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class playerSpawn final : public eng::Behaviour {
 public:
  static constexpr float kSkeletonAfter = 3;

  eng::Ref<eng::SceneObject> player;
  eng::Ref<eng::SceneObject> Skelet;

  void begin() override;
  void SkeletOn() { Skelet->setActive(true); }

 private:
  float checknum = 0;
};

}  // namespace game
