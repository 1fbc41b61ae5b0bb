#pragma once
// GhostTrap ("skeletexploder"), armed by the skull's delivery: destroys the ghost "Ghost_1" when
// it floats in.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class GhostTrap final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<GhostTrap>& c);

  eng::Ref<eng::SceneObject> ghost;

  void zoneEnter(eng::Collider& other) override;
};

}  // namespace game
