#pragma once
// MoveReveal ("whenyoumoveobject"): moving `mobject` at least 2 units away from this object
// reveals `action`, moving it back hides it. RisingWater builds on it.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class MoveReveal : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<MoveReveal>& c);

  static constexpr float kAway = 2;  // this far from its place the object counts as moved

  eng::Ref<eng::Placement> mobject;
  eng::Ref<eng::SceneObject> action;

  void tick() override { watch(); }

  bool moved() const { return away_; }

 protected:
  // Shows or hides `action`; true while the object is away.
  bool watch();

 private:
  bool away_ = false;  // `mobject` is away
};

}  // namespace game
