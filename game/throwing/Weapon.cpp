/*
 * Takes the bomb from button to burst: Timer waits out the fuse, then Burst puts copies of both
 * templates where the bomb is at that moment and destroys it.
 */
#include "game/throwing/Weapon.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"

namespace game {

float weaponscript::blastReach() const {
  if (!burstwave) return 0;
  const eng::Vec3 s = burstwave->placement().lossyScale();
  // The largest axis, sign ignored, scales the radius: scale (2, -3, 1) with radius 0.5 gives a
  // reach of 1.5.
  const float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  float reach = 0;
  for (const auto* zone : burstwave->partsOf<eng::SphereCollider>())
    if (zone->isTrigger()) reach = std::max(reach, zone->radius() * scale);
  return reach;
}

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
