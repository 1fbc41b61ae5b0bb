/*
 * Runs the burst in two steps: a copy of the effect at once, then a delayed call to disap, which
 * swaps the object for its remains. `num_` is the arming flag that Burst and BurstRed test and
 * clear, so a second call during the delay queues no second swap.
 */
#include "game/throwing/Throwable.h"

#include "game/state/Keys.h"

namespace game {

void Throwable::reflect(eng::ClassBuilder<Throwable>& c) {
  ENG_FIELD(c, burst).hint("template of the burst effect");
  ENG_FIELD(c, cube).hint("kept for the scene; nothing reads it");
  ENG_FIELD(c, what).hint("template of the remains");
  ENG_OP(c, Burst);
  ENG_OP(c, BurstRed);
  ENG_OP(c, BurstMid);
  ENG_OP(c, GBurst);
  ENG_OP(c, BursTest);
  ENG_OP(c, disap);
}

void Throwable::effectHere() { instantiate(*burst, placement().position()); }

void Throwable::Burst() {
  if (num_ != 1) return;
  effectHere();
  callLater("disap", 0.1f);
  num_ = 0;
}

void Throwable::BurstRed() {
  if (num_ != 1) return;
  write(prefs(), key::axenum1, read(prefs(), key::axenum1) + 1);
  log("what");
  effectHere();
  callLater("disap", 0.5f);
  num_ = 0;
  write(prefs(), key::EnemySpeed, 8);
}

// Leaves `num_` alone, so an armed object shows two effects, one now and one from Burst, and a
// disarmed one just the first.
void Throwable::BurstMid() {
  log("what");
  effectHere();
  callLater("Burst", 0.8f);
}

void Throwable::GBurst() { callLater("Burst", 3); }

void Throwable::BursTest() { num_ = 1; }

void Throwable::disap() {
  // The place is read before the destroy, so the remains need nothing more from the object.
  const eng::Vec3 here = placement().position();
  destroy(object());
  instantiate(*what, here);
}

}  // namespace game
