/*
 * Keeps the rows of both zombie kinds, and the zone names they refer to, as compile-time constants
 * shared by every caller.
 */
#include "game/defence/ZombieKind.h"

#include <array>

#include "game/defence/BattleNames.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 2> kCastleAndBarrier{names::castle, names::barrierCopy};
constexpr std::array<std::string_view, 1> kArrowArea{names::castleArrowArea};
constexpr std::array<std::string_view, 1> kCastle{names::castle};

}  // namespace

std::span<const ZombieKind> zombieKinds() {
  // Static because the returned span only points at these rows; they must outlive the call.
  static constexpr ZombieKind kinds[] = {
      {"ZombieScript", kCastleAndBarrier, kCastleAndBarrier, 2},
      {"ZombieArrowScript", kArrowArea, kCastle, 1},
  };
  return kinds;
}

}  // namespace game
