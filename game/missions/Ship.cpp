/*
 * Swaps the ship for its burst effect in two ways: burst, called from a pirate's zoneEnter, also
 * loses the mission, while contactEnter changes only the visuals.
 */
#include "game/missions/Ship.h"

#include "engine/physics/Collider.h"
#include "engine/core/Scene.h"
#include "game/missions/MissionEnd.h"
#include "game/missions/PirateGuard.h"

namespace game {

void Ship::reflect(eng::ClassBuilder<Ship>& c) {
  ENG_FIELD(c, bursting).hint("the burst effect");
  ENG_FIELD(c, ship);
  ENG_FIELD(c, Chest);
  ENG_FIELD(c, EndCont).hint("the end panel");
  ENG_OP(c, burst);
  ENG_OP(c, EndContOn);
}

void Ship::contactEnter(eng::Collider& other) {
  // Contacts with anything but a PirateGuard leave the ship whole.
  if (!other.object().behaviour<PirateGuard>()) return;
  bursting->setActive(true);
  ship->setActive(false);
}

void Ship::burst() {
  scene().shared<MissionEnd>().lost = true;  // its end panel follows
  bursting->setActive(true);
  ship->setActive(false);
  Chest->setActive(true);
  // The delay leaves the burst and the chest in view before the panel appears.
  callLater("EndContOn", kEndPanelDelay);
}

void Ship::EndContOn() { EndCont->setActive(true); }

}  // namespace game
