/*
 * Turns zone entries into blows, gated by a ready flag that each blow clears and a delayed call
 * sets again.
 */
#include "game/defence/StrikingPart.h"

#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "game/defence/BattleNames.h"
#include "game/defence/Castle.h"

namespace game {

void StrikingPart::reflect(eng::ClassBuilder<StrikingPart>& c) {
  ENG_FIELD(c, woodexpl).hint("splinters at each blow");
  ENG_FIELD(c, minus).hint("the height a blow takes from the castle");
  ENG_OP(c, oncePerTime1);
}

void StrikingPart::zoneEnter(eng::Collider& other) {
  eng::SceneObject& hit = other.object();
  if (hit.name() == names::castle && oncePerTime_ == 1) {
    woodexpl->play();
    eng::required<Castle>(hit, "TowerScript").HealthMinus(minus);
    rest();
  }
  if (hit.name() == names::barrierCopy && oncePerTime_ == 1) {
    woodexpl->play();
    rest();
  }
}

// Entries during the second of rest are dropped, not queued. The delayed call goes by the name
// listed in reflect, so the two must match.
void StrikingPart::rest() {
  oncePerTime_ = 0;
  callLater("oncePerTime1", 1);
}

void StrikingPart::oncePerTime1() { oncePerTime_ = 1; }

}  // namespace game
