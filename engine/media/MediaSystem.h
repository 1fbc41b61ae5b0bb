#pragma once
// Advances the scene's active particle effects each frame (in scaled time).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"

namespace eng {

class ParticleEffect;

class MediaSystem : public SceneSystem {
 public:
  using SceneSystem::SceneSystem;
  void update(float dt) override;
  // Effects tell the system when their object becomes active or inactive.
  void effectActive(ParticleEffect& effect, bool active);
  const std::vector<Ref<ParticleEffect>>& effects() const { return effects_; }

 private:
  std::vector<Ref<ParticleEffect>> effects_;
};

}  // namespace eng
