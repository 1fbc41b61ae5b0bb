#pragma once
// LightFlicker: a light whose intensity is drawn anew between `minIntensity` and `maxIntensity`
// (both included) every tick: a fire, a failing lamp.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/SoundSource.h"

namespace game {

class LightFlicker final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<LightFlicker>& c);

  float minIntensity = 2;
  float maxIntensity = 3;
  eng::Ref<eng::Light> light;

  void tick() override;
};

}  // namespace game
