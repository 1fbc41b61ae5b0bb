#pragma once
// arrowHand: a trigger volume that fires a gun: when the object named "throwLine" enters it, the
// BulletBehavior on `bulletObj` shoots once (whatever its magazine holds).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class arrowHand final : public eng::Behaviour {
 public:
  eng::Ref<eng::SceneObject> bulletObj;

  void zoneEnter(eng::Collider& other) override;
};

}  // namespace game
