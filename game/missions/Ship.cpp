/*
 * Swaps a ship for its burst effect by toggling active flags, on contact or through burst.
 */
#include "game/missions/Ship.h"

#include "engine/physics/Collider.h"
#include "game/missions/Pirate.h"

namespace game {

void burstAShip::contactEnter(eng::Collider& other) {
  if (!other.object().behaviour<PirateRunning>()) return;
  bursting->setActive(true);
  ship->setActive(false);
}

void burstAShip::burst() {
  bursting->setActive(true);
  ship->setActive(false);
  Chest->setActive(true);
  // A second call to burst schedules the panel again.
  callLater("EndContOn", kEndPanelDelay);
}

void burstAShip::EndContOn() { EndCont->setActive(true); }

}  // namespace game
