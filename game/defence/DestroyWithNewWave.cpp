/*
 * Polls the stored wave and compares it with the one saved at begin.
 */
#include "game/defence/DestroyWithNewWave.h"

#include "game/state/Keys.h"

namespace game {

void DestroyWithNewWave::begin() { appearwave_ = read(prefs(), key::wave); }

void DestroyWithNewWave::tick() {
  currentwave_ = read(prefs(), key::wave);
  if (appearwave_ == currentwave_ || check_ != 1) return;
  // Read before the object is destroyed, because the copy needs the position.
  const eng::Vec3 here = placement().position();
  destroy(object());
  instantiate(*what, here);
  check_ = 0;
}

}  // namespace game
