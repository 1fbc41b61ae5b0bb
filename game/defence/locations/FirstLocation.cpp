// The first location's director: waves 1-7, no special wave, hand-over with 8 stored.
#include "game/defence/DirectorTable.h"

namespace game {
using namespace rows;

const DirectorTable& firstLocationTable() {
  static const DirectorTable t{
      .className = "waveScript",
      .groups = {"wave1", "wave2", "wave3", "wave4", "wave5", "wave6", "wave7"},
      .operations = {release("w1", "wave1", 1, 1), release("w2", "wave2", 2, 2), release("w3", "wave3", 3, 3),
                     release("w4", "wave4", 4, 4), release("w5", "wave5", 5, 5), release("w6", "wave6", 6, 6),
                     release("w7", "wave7", 7, 7)},
      // A fresh start meets both the row for 0 and, having stored 1, the row for 1: w1 runs
      // twice, the second time changing nothing.
      .begin = {enterFresh(),
                {.wave = 1, .logText = "why", .op = "w1", .delay = 3},  // the count is left as stored
                enter(2, 2, "w2", 3), enter(3, 3, "w3", 3), enter(4, 4, "w4", 3), enter(5, 5, "w5", 3),
                enter(6, 6, "w6", 3), enter(7, 7, "w7", 3), handOverOnEntering(8)},
      .clear = {advance(1, 2, 2, "w2", 7), advance(2, 3, 3, "w3", 7), advance(3, 4, 4, "w4", 7),
                advance(4, 5, 5, "w5", 7), advance(5, 6, 6, "w6", 7), advance(6, 7, 7, "w7", 7),
                handOverWhenCleared(7, 8)},
  };
  return t;
}

}  // namespace game
