/*
 * Polls the stored wave and swaps the object for a template copy when it changes.
 */
#include "game/defence/WaveBoundObject.h"

#include "game/state/Keys.h"

namespace game {

void WaveBoundObject::reflect(eng::ClassBuilder<WaveBoundObject>& c) {
  ENG_FIELD(c, what).hint("the template copied where the object was");
}

void WaveBoundObject::begin() { appearWave_ = read(prefs(), key::wave); }

void WaveBoundObject::tick() {
  currentWave_ = read(prefs(), key::wave);
  // The check flag allows one copy, even if another tick comes before the removal takes effect.
  if (appearWave_ == currentWave_ || check_ != 1) return;
  const eng::Vec3 here = placement().position();
  destroy(object());
  instantiate(*what, here);
  check_ = 0;
}

}  // namespace game
