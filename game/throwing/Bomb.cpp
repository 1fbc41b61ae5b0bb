/*
 * Carries a bomb from the button press to the blast: Timer schedules Burst by its registered name,
 * and Burst reads the position only then, so both copies appear where the bomb has got to.
 */
#include "game/throwing/Bomb.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"

namespace game {

void Bomb::reflect(eng::ClassBuilder<Bomb>& c) {
  ENG_FIELD(c, burstbut).hint("the burst button of the interface");
  ENG_FIELD(c, burst).hint("template of the explosion");
  ENG_FIELD(c, burstwave).hint("template of the blast wave");
  ENG_FIELD(c, weapon).hint("a real bomb; otherwise the button is left alone");
  ENG_OP(c, BurstTrue);
  ENG_OP(c, BurstFalse);
  ENG_OP(c, Timer);
  ENG_OP(c, Burst);
  ENG_OP(c, wave);
}

float Bomb::blastReach() const {
  if (!burstwave) return 0;
  const eng::Vec3 s = burstwave->placement().lossyScale();
  // The largest axis scales the radius: radius 2 under scale (1, 3, 1) reaches 6. abs makes a
  // mirrored axis count by its size.
  const float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  float reach = 0;
  for (const auto* zone : burstwave->partsOf<eng::SphereCollider>())
    if (zone->isTrigger()) reach = std::max(reach, zone->radius() * scale);
  return reach;
}

void Bomb::BurstTrue() {
  if (weapon) burstbut->setActive(true);
}

void Bomb::BurstFalse() {
  if (weapon) burstbut->setActive(false);
}

void Bomb::Timer() { callLater("Burst", kFuse); }

void Bomb::Burst() {
  const eng::Vec3 at = placement().position();
  instantiate(*burst, at);
  instantiate(*burstwave, at);
  destroy(object());
}

void Bomb::wave() {
  eng::Placement& p = burstwave->placement();
  // Grows the referenced wave itself, so repeated calls compound: 1 becomes 1.5, then 2.25.
  p.setLocalScale(p.localScale() * kWaveGrowth);
}

}  // namespace game
