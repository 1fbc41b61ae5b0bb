/*
 * Each tick draws independently of the last value, so the flicker's pace follows the tick rate and
 * not a set time.
 */
#include "game/proto/LightFlicker.h"

#include "engine/core/Random.h"

namespace game {

void LightFlicker::reflect(eng::ClassBuilder<LightFlicker>& c) {
  ENG_FIELD(c, minIntensity).hint("lowest intensity drawn");
  ENG_FIELD(c, maxIntensity).hint("highest intensity drawn");
  ENG_FIELD(c, light).hint("the light whose intensity flickers");
}

void LightFlicker::tick() { light->intensity = random().range(minIntensity, maxIntensity); }

}  // namespace game
