#pragma once
// Introduction: the introduction panel of a new enemy, shown by the location's director before
// the enemy's special wave while the panel's key reads 0. When it opens (begin) the throwables'
// supply is hidden and the close button `Cross` appears 3 s later. `Close` records the
// introduction under `NumName`, plays the panel's exit ("away"), starts the special wave through
// the director on `NightScript` and shows the supply again.
//
// One class under three names ("ZpmbieInteraction", "BigZpmbieInteraction",
// "BrainPitcherZombieInteraction"), which differ only in the directors they address and the start
// operation they call on them (an IntroductionKind row each, IntroductionKind.h).
#include <span>
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/defence/IntroductionKind.h"

namespace game {

class Introduction final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Introduction>& c, const IntroductionKind& row);

  static constexpr float kCrossDelay = 3;  // seconds from opening to the close button

  eng::Ref<eng::SceneObject> Cross;
  eng::Ref<eng::SceneObject> fallings;
  eng::Ref<eng::AnimController> anim;
  eng::Ref<eng::SceneObject> NightScript;
  std::string NumName = "CreepNum";

  void begin() override;
  void CrossAppear();
  void Close();

  std::span<const IntroducedWave> waves() const { return config<IntroductionKind>().waves; }

 private:
  void startWave();
};

}  // namespace game
