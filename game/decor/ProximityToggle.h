#pragma once
// ProximityToggle ("howfar"): shows `room` only while `player` is within `distance` of this object
// (at exactly `distance` it shows).
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class ProximityToggle final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<ProximityToggle>& c);

  eng::Ref<eng::Placement> player;
  eng::Ref<eng::SceneObject> room;
  float distance = 0;

  void tick() override;
};

}  // namespace game
