/*
 * Reads the target's position anew each tick, so a moving target stays faced.
 */
#include "game/proto/LookAtTarget.h"

#include "engine/core/Placement.h"

namespace game {

void LookAtTarget::reflect(eng::ClassBuilder<LookAtTarget>& c) {
  ENG_FIELD(c, target).hint("what its forward axis points at");
}

void LookAtTarget::tick() { placement().lookAt(target->position()); }

}  // namespace game
