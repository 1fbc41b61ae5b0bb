#pragma once
// MinimapCamera ("minimapcamera"): keeps the minimap's camera above the player.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"

namespace game {

class MinimapCamera final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<MinimapCamera>& c);

  eng::Ref<eng::Placement> player;

  void tick() override;
};

}  // namespace game
