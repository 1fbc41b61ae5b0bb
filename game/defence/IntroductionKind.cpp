/*
 * Constant tables that tie each panel name to its directors and their start operations.
 * Introduction::startWave tries a row's entries in order, so their order decides if a carrier has
 * several.
 */
#include "game/defence/IntroductionKind.h"

namespace game {
namespace {
constexpr IntroducedWave kCreep[] = {{"NightwaveScript", "w8"}};
constexpr IntroducedWave kBigZombie[] = {{"cityDayScript", "w8"}};  // w8 starts wave 13 there
constexpr IntroducedWave kBrainPitcher[] = {{"GraveDayScript", "w21"}, {"GarveNightScript", "w25"}};
}  // namespace

std::span<const IntroductionKind> introductionKinds() {
  // Static because the returned span only points at these rows.
  static constexpr IntroductionKind kinds[] = {
      {"ZpmbieInteraction", kCreep},                    // "SecondLocation"
      {"BigZpmbieInteraction", kBigZombie},             // "cityDay"
      {"BrainPitcherZombieInteraction", kBrainPitcher}, // "GraveDay" and "GraveNight"
  };
  return kinds;
}

}  // namespace game
