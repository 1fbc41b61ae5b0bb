#pragma once
// ProximityHint ("gungrab"): shows an object while the player is within `num`.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class ProximityHint final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<ProximityHint>& c);

  eng::Ref<eng::Placement> player;
  eng::Ref<eng::SceneObject> Camera;
  float num = 10;

  void tick() override;
};

}  // namespace game
