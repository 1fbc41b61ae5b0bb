#pragma once
// Things that come and go: `lifetime` removes its object `seconds` after it began (bullets,
// flashes, balloons); `spawnEvery` makes a copy of `original` where it stands, turned as it is,
// every `every` seconds, the first after `firstAfter`.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class lifetime final : public eng::Behaviour {
 public:
  float seconds = 3;

  void begin() override;
  void end();
};

class spawnEvery final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> original;
  float every = 2;
  float firstAfter = 0;

  void begin() override;
  void spawn();
};

}  // namespace game
