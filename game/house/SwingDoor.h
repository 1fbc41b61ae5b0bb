#pragma once
// SwingDoor ("doorOpening"): a door that swings open, for good, when the player walks into its
// zone.
#include "engine/core/Behaviour.h"

namespace game {

class SwingDoor final : public eng::Behaviour {
 public:
  static constexpr float kOpen = 245;  // degrees about y, in the world

  void zoneEnter(eng::Collider& other) override;
};

}  // namespace game
