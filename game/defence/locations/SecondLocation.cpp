// The second location's director: waves 8-11, the creep's special wave 8, hand-over with 12
// stored. Its rows for 3 and 5-7 serve the developer menu, which can open it with a wave of the
// first location.
#include "game/defence/DirectorTable.h"

namespace game {
using namespace rows;

const DirectorTable& secondLocationTable() {
  static const DirectorTable t{
      .className = "NightwaveScript",
      .groups = {"wave8", "wave9", "wave10", "wave11", "wave5", "wave6", "wave7"},
      .introField = "CreepInteraction",
      .hasSpawner = true,
      .operations = {start("w8", "realW8", 3), release("realW8", "wave8", 8, 4), introduce("CreepInter"),
                     release("w9", "wave9", 9, 6), release("w10", "wave10", 10, 7), release("w11", "wave11", 11, 8),
                     release("w5", "wave5", 5, 5), release("w6", "wave6", 6, 6), release("w7", "wave7", 7, 7)},
      .begin = {enterFresh(),
                introducing(enter(8, 4, "w8", 3), key::CreepNum, "CreepInter", 3),
                enter(9, 6, "w9", 3), enter(10, 7, "w10", 3), enter(11, 8, "w11", 3), handOverOnEntering(12),
                enter(5, 5, "w5", 3), enter(6, 6, "w6", 3), enter(7, 7, "w7", 3)},
      .clear = {advance(8, 9, 6, "w9", 7), advance(9, 10, 7, "w10", 7), advance(10, 11, 8, "w11", 7),
                handOverWhenCleared(11, 12), advance(5, 6, 6, "w6", 7), advance(6, 7, 7, "w7", 7),
                {.wave = 3, .logText = "end", .banner = false}},
  };
  return t;
}

}  // namespace game
