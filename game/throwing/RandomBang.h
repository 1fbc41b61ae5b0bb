#pragma once
// randomBangScript: an explosion that plays one of its variants, drawn at random.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleEffect.h"

namespace game {

class randomBangScript final : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::ParticleEffect>> Bangs;  // the variants; at least one

  void begin() override;
};

}  // namespace game
