/*
 * Registers the effect's template and the fire operation by name.
 */
#include "game/house/FireShooter.h"

namespace game {

void FireShooter::reflect(eng::ClassBuilder<FireShooter>& c) {
  ENG_FIELD(c, fireex).hint("the fire effect's template");
  ENG_OP(c, fire);
}

}  // namespace game
