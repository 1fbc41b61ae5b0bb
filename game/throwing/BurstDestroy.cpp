/*
 * Chains two delays, so the object lives tim + 2 seconds, 4 with the default tim.
 */
#include "game/throwing/BurstDestroy.h"

#include "engine/core/Placement.h"

namespace game {

void burstdestroy::begin() { callLater("del", tim); }

void burstdestroy::del() {
  placement().setPosition(placement().position() + eng::Vec3{100, 100, 100});
  callLater("delete", 2);
}

void burstdestroy::deleteSelf() { destroy(object()); }

}  // namespace game
