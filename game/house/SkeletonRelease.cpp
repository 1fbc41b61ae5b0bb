/*
 * Registers the one reference that begin() switches on.
 */
#include "game/house/SkeletonRelease.h"

namespace game {

void SkeletonRelease::reflect(eng::ClassBuilder<SkeletonRelease>& c) {
  ENG_FIELD(c, skel).hint("switched on as it begins");
}

}  // namespace game
