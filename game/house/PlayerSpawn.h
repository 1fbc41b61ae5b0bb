#pragma once
// PlayerSpawn ("playerSpawn"), on the object that carries the player: when the run begins it puts
// itself and the player at the start of the stage stored in "checknum" (Stages.h) and switches the
// player on, so that its agent joins the mesh there; the skeleton comes on 3 s later.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class PlayerSpawn final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<PlayerSpawn>& c);

  static constexpr float kSkeletonAfter = 3;

  eng::Ref<eng::SceneObject> player;
  eng::Ref<eng::SceneObject> Skelet;

  void begin() override;
  void SkeletOn() { Skelet->setActive(true); }

 private:
  float checknum_ = 0;
};

}  // namespace game
