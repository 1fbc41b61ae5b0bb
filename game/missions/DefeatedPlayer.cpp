/*
 * Plays out a defeat on two timers started together in begin, first the fall and then the end
 * panel.
 */
#include "game/missions/DefeatedPlayer.h"

#include "engine/core/Required.h"
#include "engine/physics/PhysicsBody.h"

namespace game {

void DefeatedPlayer::reflect(eng::ClassBuilder<DefeatedPlayer>& c) {
  ENG_FIELD(c, EndCont).hint("the end panel");
  ENG_OP(c, fall);
  ENG_OP(c, EndContOn);
}

void DefeatedPlayer::begin() {
  // Both delays count from here, so the panel follows the fall by 2 s, not 4.
  callLater("fall", kFallAfter);
  callLater("EndContOn", kEndPanelAfter);
}

void DefeatedPlayer::fall() { eng::required<eng::PhysicsBody>(object(), "PhysicsBody").setConstraints(eng::constraint::kNone); }

void DefeatedPlayer::EndContOn() { EndCont->setActive(true); }

}  // namespace game
