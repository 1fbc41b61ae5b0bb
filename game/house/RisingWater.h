#pragma once
// RisingWater ("waterpluselectro"): a MoveReveal that, while the object is away, also lets
// `water` rise along this object's up axis at `speed` until its height is -0.43 or more.
#include "game/house/MoveReveal.h"

namespace game {

class RisingWater final : public MoveReveal {
 public:
  static void reflect(eng::ClassBuilder<RisingWater>& c);

  static constexpr float kFullHeight = -0.43f;

  eng::Ref<eng::Placement> water;
  float speed = 0;

  void tick() override;
};

}  // namespace game
