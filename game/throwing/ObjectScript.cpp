/*
 * Runs a burst in two steps: the effect appears and num_ is cleared at once, then a delayed
 * "disap" swaps the object for its remains.
 */
#include "game/throwing/ObjectScript.h"

#include "game/state/Keys.h"

namespace game {

void objectscript::effectHere() { instantiate(*burst, placement().position()); }

void objectscript::Burst() {
  if (num_ != 1) return;
  effectHere();
  callLater("disap", 0.1f);
  num_ = 0;
}

void objectscript::BurstRed() {
  if (num_ != 1) return;
  write(prefs(), key::axenum1, read(prefs(), key::axenum1) + 1);
  log("what");
  effectHere();
  callLater("disap", 0.5f);
  num_ = 0;
  write(prefs(), key::EnemySpeed, 8);
}

void objectscript::BurstMid() {
  log("what");
  effectHere();
  callLater("Burst", 0.8f);
}

void objectscript::GBurst() { callLater("Burst", 3); }

void objectscript::BursTest() { num_ = 1; }

void objectscript::disap() {
  // Read before destroy, because the remains are placed here after the object is given up.
  const eng::Vec3 here = placement().position();
  destroy(object());
  instantiate(*what, here);
}

}  // namespace game
