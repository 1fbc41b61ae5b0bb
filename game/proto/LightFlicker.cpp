/*
 * Redraws the intensity each tick, so flicker speed follows the frame rate.
 */
#include "game/proto/LightFlicker.h"

#include "engine/core/Random.h"

namespace game {

void LightFlicker::tick() { light->intensity = random().range(minIntensity, maxIntensity); }

}  // namespace game
