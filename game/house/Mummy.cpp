/*
 * Distance checks show and hide objects each tick, and one click swaps the mummy and the player
 * for good.
 */
#include "game/house/Mummy.h"

#include "game/house/Skull.h"

namespace game {

void mumystay::tick() {
  // clickk destroys the control, hence the test.
  if (click) click->setActive(withinReach(placement(), *player, kReach));
}

void mumystay::clickk() {
  mumymul->setActive(false);
  mumyreal->setActive(true);
  ControlPlayer->setActive(false);
  Player->setActive(true);
  ControlCam->setActive(false);
  Cam->setActive(true);
  burst->setActive(true);
  destroy(*click);
}

void gungrab::tick() { Camera->setActive(withinReach(placement(), *player, num)); }

}  // namespace game
