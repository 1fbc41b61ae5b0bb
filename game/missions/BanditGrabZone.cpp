/*
 * Turns the delivery of a thing into the start of the chase. Its zoneEnter consumes the thing,
 * starts the EscapingBandit, pays the player and then sends each listed pirate after this zone's
 * placement. Prefs carry the money and the grab flag to other scripts.
 */
#include "game/missions/BanditGrabZone.h"

#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "game/missions/EscapingBandit.h"
#include "game/missions/PirateGuard.h"
#include "game/state/CallByName.h"
#include "game/state/Keys.h"

namespace game {

void BanditGrabZone::reflect(eng::ClassBuilder<BanditGrabZone>& c) {
  ENG_FIELD(c, thingInHands).hint("the thing shown in the bandit's hands");
  ENG_FIELD(c, Bandit).hint("carries the BanditScript");
  ENG_FIELD(c, Person).hint("the pirates the grab alarms");
  ENG_FIELD(c, MoneyExplode);
}

void BanditGrabZone::zoneEnter(eng::Collider& other) {
  eng::SceneObject& thing = other.object();
  // Other colliders entering the volume must neither pay nor start the run.
  if (!has(thing, cls::thingScript)) return;
  destroy(thing);
  thingInHands->setActive(true);
  eng::required<EscapingBandit>(*Bandit, "BanditScript").BanditRunning();
  MoneyExplode->play();
  // Adds to the saved total: 250 becomes 350.
  write(prefs(), key::money, read(prefs(), key::money) + kDeliveryPay);
  // References whose pirate is gone yield null and are skipped.
  for (const auto& pirate : Person)
    if (eng::SceneObject* p = pirate.get()) eng::required<PirateGuard>(*p, "PirateRunning").Run(placement());
  write(prefs(), key::BanditGrabbed, 1);
}

}  // namespace game
