#pragma once
// FireShooter ("shootfire"): fire puts a fire effect where its object is (an animation event or a
// control).
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class FireShooter final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<FireShooter>& c);

  eng::Ref<eng::SceneObject> fireex;

  void fire() { instantiate(*fireex, placement().position()); }
};

}  // namespace game
