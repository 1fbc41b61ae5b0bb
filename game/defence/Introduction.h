#pragma once
// The introduction panel of a new enemy, shown by the location's director before the enemy's
// special wave while the panel's key reads 0. When it opens (begin) the throwables' supply is
// hidden and the close button `Cross` appears 3 s later. `Close` records the introduction under
// `NumName`, plays the panel's exit ("away"), starts the special wave through the director on
// `NightScript` and shows the supply again.
//
// One mechanism for three classes, which differ only in the directors they address and the start
// operation they call on them. The brain-pitcher's panel serves the two grave locations with one
// key, so it knows both of their directors.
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

class Introduction : public eng::Behaviour {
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

  virtual std::span<const IntroducedWave> waves() const = 0;

 private:
  void startWave();
};

// The creep's panel, "SecondLocation": NightwaveScript.w8.
class ZpmbieInteraction final : public Introduction {
 public:
  std::span<const IntroducedWave> waves() const override;
};

// The big zombie's panel, "cityDay": cityDayScript.w8 (which starts wave 13).
class BigZpmbieInteraction final : public Introduction {
 public:
  std::span<const IntroducedWave> waves() const override;
};

// The brain-pitcher's panel, "GraveDay" and "GraveNight": GraveDayScript.w21 or GarveNightScript.w25.
class BrainPitcherZombieInteraction final : public Introduction {
 public:
  std::span<const IntroducedWave> waves() const override;
};

}  // namespace game
