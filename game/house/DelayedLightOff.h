#pragma once
// DelayedLightOff ("LightToOff"): switches a light off 3 s after the scene begins.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class DelayedLightOff final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<DelayedLightOff>& c);

  static constexpr float kAfter = 3;

  eng::Ref<eng::SceneObject> dirlight;

  void begin() override { callLater("Off", kAfter); }
  void Off() { dirlight->setActive(false); }
};

}  // namespace game
