#pragma once
// LevelCaption ("textLevelNumScript"): shows the level label (LevelLabel.h) on the caption and its
// dark copy when the mission begins, and reports that the game started.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

namespace game {

class LevelCaption final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<LevelCaption>& c);

  eng::Ref<eng::TextLabel> TextBack;
  eng::Ref<eng::TextLabel> TextMain;

  void begin() override;
};

}  // namespace game
