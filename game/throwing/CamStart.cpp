/*
 * Polls the stored grab flag each frame, fires the trigger once and then latches checkNum against
 * a repeat.
 */
#include "game/throwing/CamStart.h"

#include "engine/anim/AnimController.h"
#include "game/state/Keys.h"
#include "game/throwing/Required.h"

namespace game {

void camStartScript::tick() {
  if (read(prefs(), key::GrabUpTrue) != 1 || checkNum != 0) return;
  required<eng::AnimController>(object(), "AnimController").setTrigger("start");
  checkNum = 1;
}

}  // namespace game
