#pragma once
// The introduction panel of a new enemy, shown by the location's director before the enemy's
// special wave while the panel's key reads 0. When it opens (begin) the throwables' supply is
// hidden and the close button `Cross` appears 3 s later. `Close` records the introduction under
// `NumName`, plays the panel's exit ("away"), starts the special wave through the director on
// `NightScript` and shows the supply again.
//
// One class under three names, which differ only in the directors they address and the start
// operation they call on them (an IntroductionKind row each). The brain-pitcher's panel serves the
// two grave locations with one key, so it knows both of their directors.
#include <span>
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// A director the panel can find on `NightScript`, and its special-wave start operation.
struct IntroducedWave {
  const char* director;
  const char* start;
};

struct IntroductionKind {
  const char* className;
  std::span<const IntroducedWave> waves;
};
std::span<const IntroductionKind> introductionKinds();

class Introduction final : public eng::Behaviour {
 public:
  static constexpr float kCrossDelay = 3;  // seconds from opening to the close button

  eng::Ref<eng::SceneObject> Cross;        // the close button, hidden until CrossAppear
  eng::Ref<eng::SceneObject> fallings;     // hidden while the panel is open
  eng::Ref<eng::AnimController> anim;      // trigger "away": the panel's exit
  eng::Ref<eng::SceneObject> NightScript;  // carries the location's director
  std::string NumName = "CreepNum";        // key that records the closed panel

  void begin() override;
  void CrossAppear();
  void Close();

  std::span<const IntroducedWave> waves() const { return config<IntroductionKind>().waves; }

 private:
  void startWave();
};

}  // namespace game
