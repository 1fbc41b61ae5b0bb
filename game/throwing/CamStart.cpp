/*
 * Fires the animator's "start" trigger once grabbing is switched on; setting checkNum to 1 stops
 * it firing every frame.
 */
#include "game/throwing/CamStart.h"

#include "engine/anim/AnimController.h"
#include "engine/core/Required.h"
#include "game/state/Keys.h"

namespace game {

void camStartScript::tick() {
  if (read(prefs(), key::GrabUpTrue) != 1 || checkNum != 0) return;
  eng::required<eng::AnimController>(object(), "AnimController").setTrigger("start");
  checkNum = 1;
}

}  // namespace game
