/*
 * Polls the stored grab switch each frame and fires "start" once; started_ then blocks any repeat.
 */
#include "game/throwing/CameraOpening.h"

#include "engine/anim/AnimController.h"
#include "engine/core/Required.h"
#include "game/state/Keys.h"

namespace game {

void CameraOpening::tick() {
  if (read(prefs(), key::GrabUpTrue) != 1 || started_) return;
  eng::required<eng::AnimController>(object(), "AnimController").setTrigger("start");
  started_ = true;
}

}  // namespace game
