/*
 * Strikes the castle or a placed barrier on entering its zone, then ignores both for a second:
 * oncePerTime_ is the gate, shut by rest and reopened by the delayed oncePerTime1. Only the castle
 * loses health here.
 */
#include "game/defence/HitScript.h"

#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "game/defence/BattleNames.h"
#include "game/defence/TowerScript.h"

namespace game {

void hitScript::zoneEnter(eng::Collider& other) {
  eng::SceneObject& hit = other.object();
  if (hit.name() == names::castle && oncePerTime_ == 1) {
    woodexpl->play();
    eng::required<TowerScript>(hit, "TowerScript").HealthMinus(minus);
    rest();
  }
  if (hit.name() == names::barrierCopy && oncePerTime_ == 1) {
    woodexpl->play();
    rest();
  }
}

void hitScript::rest() {
  oncePerTime_ = 0;
  callLater("oncePerTime1", 1);
}

void hitScript::oncePerTime1() { oncePerTime_ = 1; }

}  // namespace game
