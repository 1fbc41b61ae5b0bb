/*
 * Draws x and z independently at a fixed height, so the spot falls anywhere in a rectangle 7 by 14
 * units.
 */
#include "game/house/SkeletonSpawn.h"

#include "engine/core/Random.h"

namespace game {

void SkeletonSpawn::reflect(eng::ClassBuilder<SkeletonSpawn>& c) {
  ENG_FIELD(c, skeleton).hint("what it places in the lair");
}

void SkeletonSpawn::begin() {
  const float x = random().range(kMinX, kMaxX);
  const float z = random().range(kMinZ, kMaxZ);
  skeleton->placement().setPosition({x, kY, z});
}

}  // namespace game
