#pragma once
// RandomBang ("randomBangScript"): an explosion that plays one of its variants, drawn at random.
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleEffect.h"

namespace game {

class RandomBang final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<RandomBang>& c);

  std::vector<eng::Ref<eng::ParticleEffect>> Bangs;

  void begin() override;
};

}  // namespace game
