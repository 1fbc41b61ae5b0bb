#pragma once
// spawner: the supply of things to throw. Every `timeBetween` seconds (the first time
// `timeBetween` seconds after it begins) it copies one of its 32 templates, drawn evenly, at its
// own place, for as long as the level runs.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/state/ThrowableNames.h"

namespace game {

class spawner final : public eng::Behaviour {
 public:
  using Template = eng::Ref<eng::SceneObject>;

  int hanger = 0;         // index (0-31) of the template drawn last
  float timeBetween = 3;  // seconds between two copies, and before the first
  std::array<Template, kThrowableTemplates> hangers;  // the fields "hanger0" to "hanger31"

  void begin() override;
  void spawnObj();
};

}  // namespace game
