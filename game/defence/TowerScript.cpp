/*
 * Keeps the castle's health as its height: each blow lowers the stored height and moves the object
 * down to it, and tick shows the rest on the bar and ends the battle once at zero.
 */
#include "game/defence/TowerScript.h"

#include "engine/core/GameClock.h"
#include "engine/core/Required.h"
#include "engine/physics/PhysicsBody.h"
#include "game/state/TimeScale.h"

namespace game {
namespace {
eng::PhysicsBody& bodyOf(eng::SceneObject& castle) { return eng::required<eng::PhysicsBody>(castle, "PhysicsBody"); }
}  // namespace

void TowerScript::begin() {
  const eng::Vec3 at = tower->position();
  xpos_ = at.x;
  ypos_ = at.y;
  zpos_ = at.z;
  mass_ = bodyOf(object()).mass();
  newhealth = ypos_;
}

void TowerScript::tick() {
  // From a start height of 4, one blow of 0.2 leaves 3.8 / 4 = 0.95 of the bar.
  const float left = ypos_ / newhealth;
  bar->fillAmount = left;
  if (left <= 0 && once_ == 0) {
    EndCont->setActive(true);
    clock().timeScale = timescale::kCastleFallen;
    once_ = 1;
  }
}

void TowerScript::HealthMinus(float minus) {
  bodyOf(object()).setMass(kStruckMass);
  ypos_ -= minus;
  placement().setPosition({xpos_, ypos_, zpos_});
  callLater("massBack", 1);
}

void TowerScript::massBack() { bodyOf(object()).setMass(mass_); }

}  // namespace game
