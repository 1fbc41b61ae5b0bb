#pragma once
// Spawner ("spawner"): the supply of things to throw. Every `timeBetween` seconds (the first time
// `timeBetween` seconds after it begins) it copies one of its 32 templates, drawn evenly, at its
// own place, for as long as the level runs.
#include <array>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/state/ThrowableNames.h"

namespace game {

class Spawner final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Spawner>& c);

  using Template = eng::Ref<eng::SceneObject>;

  int hanger = 0;
  float timeBetween = 3;
  std::array<Template, kThrowableTemplates> hangers;  // the fields "hanger0" to "hanger31"

  void begin() override;
  void spawnObj();
};

}  // namespace game
