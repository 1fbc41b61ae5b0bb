/*
 * Draws x and z separately, so the spot can be anywhere in the rectangle.
 */
#include "game/house/SkeletonSpawn.h"

#include "engine/core/Random.h"

namespace game {

void skeletonspawn::begin() {
  const float x = random().range(kMinX, kMaxX);
  const float z = random().range(kMinZ, kMaxZ);
  skeleton->placement().setPosition({x, kY, z});
}

}  // namespace game
