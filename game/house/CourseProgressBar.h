#pragma once
// CourseProgressBar ("progressBar"), on the player: fills its bar as the player nears the stage's
// target (Stages.h) and lights the star from 95 % on.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vec3.h"
#include "engine/ui/UiRect.h"

namespace game {

class CourseProgressBar final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<CourseProgressBar>& c);

  static constexpr float kStarShare = 0.95f;

  eng::Ref<eng::FillImage> Bar;
  float num = 10;
  float dist = 0;
  float dist0 = 0;
  eng::Ref<eng::SceneObject> star;

  void fixedTick() override;

  eng::Vec3 targetPoint() const { return target_; }

 private:
  eng::Vec3 target_{};  // the stage's target point
};

}  // namespace game
