#pragma once
// What the scene's grab controllers carry now. Each controller keeps its entry up to date as it
// takes hold of something and lets it go, so that other subsystems can tell a press that picked
// something up from a tap on the ground (the tool placer) without knowing the controller. A scene
// value: Scene::shared<Carrying>(), made fresh with every scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"

namespace game {

struct Carrying {
  struct Hold {
    eng::Ref<eng::Behaviour> by;
    eng::Ref<eng::Placement> thing;
  };
  std::vector<Hold> holds;

  void take(eng::Behaviour& by, eng::Placement& thing);
  void letGo(const eng::Behaviour& by);
  // Whether a controller active in the hierarchy holds a thing that still exists.
  bool anything() const;
};

}  // namespace game
