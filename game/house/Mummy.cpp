/*
 * Offers a control near the mummy and, when clickk is called, swaps one set of scene objects for
 * another. tick decides from the distance and the halt flag whether the control shows, and clickk
 * ends that by destroying it.
 */
#include "game/house/Mummy.h"

#include "game/house/Reach.h"

namespace game {

void Mummy::reflect(eng::ClassBuilder<Mummy>& c) {
  ENG_FIELD(c, player);
  ENG_FIELD(c, click).hint("the control shown while the player is near");
  ENG_FIELD(c, mumymul).hint("the mummy as it lies");
  ENG_FIELD(c, mumyreal).hint("the mummy awake");
  ENG_FIELD(c, Player).hint("the second player");
  ENG_FIELD(c, Cam).hint("the second player's camera");
  ENG_FIELD(c, ControlPlayer).hint("the player that hands play over");
  ENG_FIELD(c, ControlCam).hint("that player's camera");
  ENG_FIELD(c, burst).hint("shown as the mummy wakes");
  ENG_OP(c, clickk);
}

// A caught kid wakes no mummy: the control goes with the end panel.
void Mummy::tick() {
  // The reference is tested first because clickk destroys the control while this object goes on
  // ticking.
  if (click) click->setActive(withinReach(placement(), *player, kReach) && !kidCaught(prefs()));
}

void Mummy::clickk() {
  mumymul->setActive(false);
  mumyreal->setActive(true);
  ControlPlayer->setActive(false);
  Player->setActive(true);
  ControlCam->setActive(false);
  Cam->setActive(true);
  burst->setActive(true);
  // Destroyed, not hidden: tick would show a hidden control again while the player is in reach,
  // and the handover could be run twice.
  destroy(*click);
}

}  // namespace game
