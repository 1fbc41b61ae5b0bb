#pragma once
// whenyoumoveobject: moving `mobject` at least 2 units away from this object reveals `action`,
// moving it back hides it. waterpluselectro does the same and, while the object is away, lets
// `water` rise along this object's up axis at `speed` until its height is -0.43 or more.
#include "engine/core/Behaviour.h"
#include "engine/core/Placement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class whenyoumoveobject : public eng::Behaviour {
 public:
  static constexpr float kAway = 2;  // this far from its place the object counts as moved

  eng::Ref<eng::Placement> mobject;  // the object the user moves
  eng::Ref<eng::SceneObject> action; // what moving it reveals

  void tick() override { watch(); }

  bool moved() const { return hasPlayer; }

 protected:
  // Shows or hides `action`; true while the object is away.
  bool watch();

 private:
  bool hasPlayer = false;  // `mobject` is away
};

class waterpluselectro final : public whenyoumoveobject {
 public:
  static constexpr float kFullHeight = -0.43f;

  eng::Ref<eng::Placement> water;
  float speed = 0;

  void tick() override;
};

}  // namespace game
