#include "game/throwing/Weapon.h"

namespace game {

void weaponscript::BurstTrue() {
  if (weapon) burstbut->setActive(true);
}

void weaponscript::BurstFalse() {
  if (weapon) burstbut->setActive(false);
}

void weaponscript::Timer() { callLater("Burst", kFuse); }

void weaponscript::Burst() {
  const eng::Vec3 at = placement().position();
  instantiate(*burst, at);
  instantiate(*burstwave, at);
  destroy(object());
}

void weaponscript::wave() {
  eng::Placement& p = burstwave->placement();
  p.setLocalScale(p.localScale() * kWaveGrowth);
}

}  // namespace game
