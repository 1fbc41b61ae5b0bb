// The grave day's director: waves 20-23, the brain-pitcher's special wave 21, delays 14 s,
// hand-over with 24 stored. The introduction is read only when entering at 21; clearing 20
// starts w21 directly.
#include "game/defence/DirectorTable.h"

namespace game {
using namespace rows;

const DirectorTable& graveDayTable() {
  static const DirectorTable t{
      .className = "GraveDayScript",
      .groups = {"wave20", "wave21", "wave22", "wave23"},
      .introField = "BrainPitcherZombieInteraction",
      .hasSpawner = true,
      .operations = {release("w20", "wave20", 20, 14), start("w21", "realW21", 14),
                     release("realW21", "wave21", 21, 11), introduce("BrainPitcherZombieInter"),
                     release("w22", "wave22", 22, 11), release("w23", "wave23", 23, 12)},
      .begin = {enterFresh(), enter(20, 14, "w20", 14),
                introducing(enter(21, 11, "w21", 0), key::BrainPitcherZombieNum, "BrainPitcherZombieInter", 3),
                enter(22, 11, "w22", 14), enter(23, 12, "w23", 14), handOverOnEntering(24)},
      .clear = {advance(20, 21, 11, "w21", 14), advance(21, 22, 11, "w22", 14), advance(22, 23, 12, "w23", 14),
                handOverWhenCleared(23, 24)},
  };
  return t;
}

}  // namespace game
