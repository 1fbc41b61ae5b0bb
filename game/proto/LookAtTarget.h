#pragma once
// LookAtTarget ("lookatscript"): turns its object every tick so that it faces `target`, world up
// as its up.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class LookAtTarget final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<LookAtTarget>& c);

  eng::Ref<eng::Placement> target;

  void tick() override;
};

}  // namespace game
