#include "game/decor/GainReached.h"

#include "engine/core/GameClock.h"
#include "engine/math/Smooth.h"
#include "engine/physics/Collider.h"
#include "game/decor/Areas.h"
#include "game/state/Keys.h"

namespace game {

void gainreached::begin() {
  rlevel = 0;
  write(prefs(), key::rl, 0);
  // The record as it stands, before the first physics step can report a marker: a marker met
  // before the first tick must not take a record of 5 down to 1.
  hlevel = read(prefs(), key::hlevel);
}

void gainreached::tick() {
  hlevel = read(prefs(), key::hlevel);
  if (auto a = area::areaOf(hlevel)) HiLevel->text = std::string(area::kAreas[static_cast<std::size_t>(*a)].farthest);
  if (auto a = area::areaOf(rlevel)) RLevel->text = std::string(area::kAreas[static_cast<std::size_t>(*a)].reached);
}

void gainreached::zoneEnter(eng::Collider& other) {
  const std::string& name = other.object().name();
  if (name == area::kHallMarker) {
    controlplayer->setActive(true);
    controlplayercam->setActive(true);
    joystick->setActive(true);
    hallnum = 0;
    currentplayer->setActive(false);
    currentplayercam->setActive(false);
  } else if (name == area::kGoal) {
    Continue->setActive(true);
  } else if (auto n = area::markerNumber(name)) {
    rlevel = static_cast<float>(*n);
    write(prefs(), key::rl, rlevel);
    if (rlevel > hlevel) write(prefs(), key::hlevel, rlevel);
  }
}

void gainreached::lateTick() {
  if (hallnum != 1 || !camTarget) return;
  const eng::Vec3 t = camTarget->position();
  const eng::Vec3 goal{t.x - distance, t.y + height, t.z};
  controlplayer->placement().setPosition(
      eng::smoothDamp(placement().position(), goal, velocity, smoothness, clock().deltaTime()));
}

}  // namespace game
