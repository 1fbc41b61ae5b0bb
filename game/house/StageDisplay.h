#pragma once
// StageDisplay ("checkerappear"): titles the stage reached in the run ("Level #1" to "Level #6",
// Stages.h; the title never goes back) and hides the marker last passed when the run begins.
#include <array>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/house/Stages.h"

namespace game {

class StageDisplay final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<StageDisplay>& c);

  eng::Ref<eng::TextLabel> Level;
  std::array<eng::Ref<eng::SceneObject>, 5> checkers;  // "checker1" to "checker5" in data
  eng::Ref<eng::SceneObject> room1, room2, room3;

  void begin() override;
  void tick() override;

 private:
  float checknum_ = 0;
  const house::Stage* titled_ = nullptr;  // the stage the title shows
};

}  // namespace game
