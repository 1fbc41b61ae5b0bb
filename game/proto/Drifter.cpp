/*
 * Moves the placement directly rather than through the body: at 60 frames a second, 6 units per
 * axis.
 */
#include "game/proto/Drifter.h"

#include "engine/core/Placement.h"
#include "engine/core/SceneObject.h"

namespace game {

void Drifter::begin() { body_ = object().part<eng::PhysicsBody>(); }

void Drifter::tick() { placement().translate({kStep, kStep, kStep}, eng::Space::Self); }

}  // namespace game
