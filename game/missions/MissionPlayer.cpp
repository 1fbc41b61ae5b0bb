/*
 * Swaps the player's character for its defeated body when a guard catches it.
 */
#include "game/missions/MissionPlayer.h"

namespace game {

void MissionPlayer::reflect(eng::ClassBuilder<MissionPlayer>& c) {
  ENG_FIELD(c, PlayerBody).hint("template left in its place on defeat");
  ENG_FIELD(c, EndPanel).hint("kept for the scene; nothing reads it");
  ENG_OP(c, EndOfTheGame);
}

void MissionPlayer::EndOfTheGame() {
  // destroy is deferred, so a second catch in the same frame must stop before instantiating.
  if (object().pendingDestroy()) return;
  instantiate(*PlayerBody, placement().position());
  destroy(object());
}

}  // namespace game
