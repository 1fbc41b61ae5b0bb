#pragma once
// spawner: the supply of things to throw. Every `timeBetween` seconds (the first time
// `timeBetween` seconds after it begins) it copies one of its 32 templates, drawn evenly, at its
// own place, for as long as the level runs.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/throwing/ThrowableNames.h"

namespace game {

class spawner final : public eng::Behaviour {
 public:
  using Template = eng::Ref<eng::SceneObject>;

  int hanger = 0;            // index (0-31) of the template drawn last
  float timeBetween = 3;     // seconds between two copies, and before the first
  Template hanger0, hanger1, hanger2, hanger3, hanger4, hanger5, hanger6, hanger7, hanger8, hanger9, hanger10,
      hanger11, hanger12, hanger13, hanger14, hanger15, hanger16, hanger17, hanger18, hanger19, hanger20, hanger21,
      hanger22, hanger23, hanger24, hanger25, hanger26, hanger27, hanger28, hanger29, hanger30, hanger31;

  // The template fields in their order, with their names in scene files.
  struct Slot {
    const char* name;
    Template spawner::*member;
  };
  static const std::array<Slot, kThrowableTemplates>& slots();

  void begin() override;
  void spawnObj();
};

}  // namespace game
