#pragma once
// AgeBoard ("ageBoard"): shows an AgeRoller's age on a label every tick ("?" before its first
// draw).
#include <string>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "game/proto/AgeRoller.h"

namespace game {

class AgeBoard final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<AgeBoard>& c);

  eng::Ref<AgeRoller> roller;
  eng::Ref<eng::TextLabel> text;
  std::string caption = "AGE ";

  void tick() override;
};

}  // namespace game
