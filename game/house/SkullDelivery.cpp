/*
 * Completes the skull quest in one step when the skull enters the zone: the scene's pictures and
 * fire change, the skull and its grab control are destroyed, and the ghost trap is switched on.
 */
#include "game/house/SkullDelivery.h"

#include "engine/physics/Collider.h"
#include "game/house/HouseNames.h"

namespace game {

void SkullDelivery::reflect(eng::ClassBuilder<SkullDelivery>& c) {
  ENG_FIELD(c, blackpic).hint("the picture the delivery hides");
  ENG_FIELD(c, okpic).hint("the picture it shows");
  ENG_FIELD(c, fire).hint("lit by the delivery");
  ENG_FIELD(c, drop).hint("hidden by the delivery");
  ENG_FIELD(c, skull).hint("the skull, gone once delivered");
  ENG_FIELD(c, grab).hint("the grab control, gone with the skull");
  ENG_FIELD(c, handskull).hint("the skull in the player's hand, hidden by the delivery");
  ENG_FIELD(c, skeletexploder).hint("the ghost trap, armed by the delivery");
}

void SkullDelivery::zoneEnter(eng::Collider& other) {
  if (other.object().name() != house::skull) return;
  blackpic->setActive(false);
  okpic->setActive(true);
  fire->setActive(true);
  drop->setActive(false);
  // The hand's skull is a separate object, so destroying the carried one would leave it showing.
  handskull->setActive(false);
  destroy(*skull);
  // SkullPickup::tick tests its GrabButton before use because of this.
  destroy(*grab);
  skeletexploder->setActive(true);
}

}  // namespace game
