#pragma once
// GunTrigger ("arrowHand"): a trigger volume that fires a gun: when the object named "throwLine"
// enters it, the FirstPersonGun on `bulletObj` shoots once (whatever its magazine holds).
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class GunTrigger final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<GunTrigger>& c);

  eng::Ref<eng::SceneObject> bulletObj;

  void zoneEnter(eng::Collider& other) override;
};

}  // namespace game
