#pragma once
// SkullDelivery ("skullchecker"), on the delivery place of the skull quest: the skull brought
// there lights the fire, swaps the pictures and arms the ghost trap (GhostTrap).
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class SkullDelivery final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<SkullDelivery>& c);

  eng::Ref<eng::SceneObject> blackpic, okpic, fire, drop, skull, grab, handskull, skeletexploder;

  void zoneEnter(eng::Collider& other) override;
};

}  // namespace game
