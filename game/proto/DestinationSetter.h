#pragma once
// DestinationSetter ("SetDestin"): sends `Subject` to where `Aim` is, every tick.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"

namespace game {

class DestinationSetter final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<DestinationSetter>& c);

  eng::Ref<eng::NavAgent> Subject;
  eng::Ref<eng::SceneObject> Aim;

  void tick() override;
};

}  // namespace game
