#pragma once
// GirlLook: the girl figure in the levels is margo, or viola once she was taken ("GirlNum" 1),
// the girl the skin shop opens with.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class GirlLook final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<GirlLook>& c);

  eng::Ref<eng::SceneObject> margo;
  eng::Ref<eng::SceneObject> viola;

  void tick() override;
};

}  // namespace game
