#pragma once
// WornHat ("clothesScript"): the player figure in the levels wears the hat chosen in the shop
// ("clotheNum"), as it begins.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "game/shop/Hats.h"

namespace game {

class WornHat final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<WornHat>& c);

  HatSet hats;

  void begin() override;
};

}  // namespace game
