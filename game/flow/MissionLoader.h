#pragma once
// CurrentSceneLoader: as it begins, opens the current rescue mission ("LvlName"), or the first
// one, "mission", while none is stored.
#include "engine/core/Behaviour.h"

namespace game {

class CurrentSceneLoader final : public eng::Behaviour {
 public:
  void begin() override;
};

}  // namespace game
