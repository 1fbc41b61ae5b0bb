#pragma once
// DelayedFreeze ("timeTo0"): one second of game time after it begins, the game freezes (time scale
// 1e-5) and stays frozen until something of a later scene, or a button, sets it running again. A
// battle holds it, so nothing walks behind its start panel; if a start button set play going
// within that second, it leaves the game running. lift() is for a button offered in front of the
// start that goes on without PLAY (the campaign-complete panel's PLAY ON, whose loading fade
// waits for game time): it lifts the freeze, or keeps it from coming.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"

namespace game {

class DelayedFreeze final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<DelayedFreeze>& c);

  void begin() override;
  void time0();
  void lift();
};

}  // namespace game
