#pragma once
// CurrentMissionLoader ("CurrentSceneLoader"): opens the current mission (CurrentMission.h) as it
// begins, wherever a scene places it.
#include "engine/core/Behaviour.h"

namespace game {

class CurrentMissionLoader final : public eng::Behaviour {
 public:
  void begin() override;
};

}  // namespace game
