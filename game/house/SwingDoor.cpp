/*
 * Sets the door to one absolute angle, so the player entering the zone again turns it no further.
 */
#include "game/house/SwingDoor.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/house/HouseNames.h"

namespace game {

void SwingDoor::zoneEnter(eng::Collider& other) {
  if (other.object().name() != house::player) return;
  log("That it is!");
  placement().setEulerAngles({0, kOpen, 0});
}

}  // namespace game
