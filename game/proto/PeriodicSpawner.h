#pragma once
// PeriodicSpawner ("spawnEvery"): makes a copy of `original` where it stands, turned as it is,
// every `every` seconds, the first after `firstAfter`.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class PeriodicSpawner final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<PeriodicSpawner>& c);

  eng::Ref<eng::SceneObject> original;
  float every = 2;
  float firstAfter = 0;

  void begin() override;
  void spawn();
};

}  // namespace game
