#pragma once
// PlayerFigure ("personappear"): the player figure in the levels is the boy or the girl, as chosen
// in the shop ("select").
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class PlayerFigure final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<PlayerFigure>& c);

  eng::Ref<eng::SceneObject> boy;
  eng::Ref<eng::SceneObject> girl;

  void tick() override;

 private:
  float select_ = 0;  // "select" as read in the last frame
};

}  // namespace game
