/*
 * Reads the aim's position afresh each tick, so the agent keeps following an aim that moves.
 */
#include "game/proto/DestinationSetter.h"

namespace game {

void DestinationSetter::reflect(eng::ClassBuilder<DestinationSetter>& c) {
  ENG_FIELD(c, Subject).hint("the navigation agent sent on");
  ENG_FIELD(c, Aim).hint("where it is sent, every tick");
}

void DestinationSetter::tick() { Subject->setDestination(Aim->placement().position()); }

}  // namespace game
