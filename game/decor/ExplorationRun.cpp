/*
 * Turns the zones a run enters into saved progress, label text and one change of player. begin
 * resets this run's level and reads the record, zoneEnter stores new levels, and tick reads the
 * record again and rewrites both labels, so a marker shows in the text at the next tick. hallnum_
 * links zoneEnter to lateTick: it starts at 1, and the hall marker sets it to 0, which ends the
 * follow.
 */
#include "game/decor/ExplorationRun.h"

#include "engine/core/GameClock.h"
#include "engine/math/Smooth.h"
#include "engine/physics/Collider.h"
#include "game/decor/Areas.h"
#include "game/state/Keys.h"

namespace game {

void ExplorationRun::reflect(eng::ClassBuilder<ExplorationRun>& c) {
  ENG_FIELD(c, Continue).hint("shown when the goal \"gain\" is reached");
  ENG_FIELD(c, HiLevel).hint("label of the farthest area ever (\"hlevel\")");
  ENG_FIELD(c, RLevel).hint("label of this run's area (\"rl\")");
  ENG_FIELD(c, controlplayer).hint("the joystick-steered player, kept at the follow point until the hall");
  ENG_FIELD(c, currentplayer).hint("the player at the start, switched off at the hall");
  ENG_FIELD(c, controlplayercam).hint("the joystick player's camera, switched on at the hall");
  ENG_FIELD(c, currentplayercam).hint("the starting player's camera, switched off at the hall");
  ENG_FIELD(c, joystick).hint("the on-screen joystick, shown at the hall");
  ENG_FIELD(c, distance).hint("the follow point's offset back along -x");
  ENG_FIELD(c, height).hint("the follow point's offset up");
  ENG_FIELD(c, smoothness).hint("smoothing time of the follow, seconds");
  ENG_FIELD(c, camTarget).hint("what the follow point is taken from");
}

void ExplorationRun::begin() {
  rlevel_ = 0;
  write(prefs(), key::rl, 0);
  // The record as it stands, before the first physics step can report a marker: a marker met
  // before the first tick must not take a record of 5 down to 1.
  hlevel_ = read(prefs(), key::hlevel);
}

void ExplorationRun::tick() {
  hlevel_ = read(prefs(), key::hlevel);
  // A stored value that is not a whole number from 0 to 8 leaves the label's text as it was.
  if (auto a = area::areaOf(hlevel_)) HiLevel->text = std::string(area::kAreas[static_cast<std::size_t>(*a)].farthest);
  if (auto a = area::areaOf(rlevel_)) RLevel->text = std::string(area::kAreas[static_cast<std::size_t>(*a)].reached);
}

void ExplorationRun::zoneEnter(eng::Collider& other) {
  const std::string& name = other.object().name();
  if (name == area::kHallMarker) {
    controlplayer->setActive(true);
    controlplayercam->setActive(true);
    joystick->setActive(true);
    hallnum_ = 0;
    currentplayer->setActive(false);
    currentplayercam->setActive(false);
  } else if (name == area::kGoal) {
    Continue->setActive(true);
  } else if (auto n = area::markerNumber(name)) {
    // With a record of 5, checker3 writes 3 to rl and leaves hlevel alone, while checker6 writes 6
    // to both.
    rlevel_ = static_cast<float>(*n);
    write(prefs(), key::rl, rlevel_);
    if (rlevel_ > hlevel_) write(prefs(), key::hlevel, rlevel_);
  }
}

void ExplorationRun::lateTick() {
  if (hallnum_ != 1 || !camTarget) return;
  const eng::Vec3 t = camTarget->position();
  // With distance 4, height 2 and the target at (10, 0, 3), the goal is (6, 2, 3).
  const eng::Vec3 goal{t.x - distance, t.y + height, t.z};
  controlplayer->placement().setPosition(
      eng::smoothDamp(placement().position(), goal, velocity_, smoothness, clock().deltaTime()));
}

}  // namespace game
