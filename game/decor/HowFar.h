#pragma once
// howfar: shows `room` only while `player` is within `distance` of this object (at exactly
// `distance` it shows).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class howfar final : public eng::Behaviour {
 public:
  eng::Ref<eng::Placement> player;
  eng::Ref<eng::SceneObject> room;
  float distance = 0;

  void tick() override;
};

}  // namespace game
