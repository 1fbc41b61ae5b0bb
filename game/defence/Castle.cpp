/*
 * Keeps the castle's health as a height: begin stores the tower's y both as the current height and
 * as the full mark, HealthMinus lowers the former, and tick turns their ratio into the bar's fill
 * and the loss. The ratio and the restored mass both come from begin, so it must run first.
 */
#include "game/defence/Castle.h"

#include "engine/core/GameClock.h"
#include "engine/core/Required.h"
#include "engine/physics/PhysicsBody.h"
#include "game/state/Settings.h"
#include "game/state/TimeScale.h"

namespace game {
namespace {
constexpr int kStruckVibrationMs = 60;  // a blow on the castle: longer than a hit
eng::PhysicsBody& bodyOf(eng::SceneObject& castle) { return eng::required<eng::PhysicsBody>(castle, "PhysicsBody"); }
}  // namespace

void Castle::reflect(eng::ClassBuilder<Castle>& c) {
  ENG_FIELD(c, newhealth).hint("the starting height, taken at begin");
  ENG_FIELD(c, tower).hint("the castle's own placement, read at begin");
  ENG_FIELD(c, bar).hint("the health bar");
  ENG_FIELD(c, EndCont).hint("the end panel of a lost battle");
  ENG_OP(c, HealthMinus);
  ENG_OP(c, massBack);
}

void Castle::begin() {
  const eng::Vec3 at = tower->position();
  xpos_ = at.x;
  ypos_ = at.y;
  zpos_ = at.z;
  mass_ = bodyOf(object()).mass();
  // Replaces any value set in the scene. From a height of 4, a blow of 1 leaves 3 / 4, a bar at
  // 0.75.
  newhealth = ypos_;
}

void Castle::tick() {
  const float left = ypos_ / newhealth;
  bar->fillAmount = left;
  if (left <= 0 && once_ == 0) {
    EndCont->setActive(true);
    clock().timeScale = timescale::kCastleFallen;
    once_ = 1;
  }
}

void Castle::HealthMinus(float minus) {
  vibrate(*this, kStruckVibrationMs);
  bodyOf(object()).setMass(kStruckMass);
  ypos_ -= minus;
  // Written from the stored coordinates, so any drift of the body since the last blow is undone.
  placement().setPosition({xpos_, ypos_, zpos_});
  callLater("massBack", 1);
}

void Castle::massBack() { bodyOf(object()).setMass(mass_); }

}  // namespace game
