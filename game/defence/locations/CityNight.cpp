// The city night's director: waves 16-19, no special wave, every delay 10 s, hand-over with 20
// stored. The placeholder 8 of wave 18 differs from the 12 its group holds; only has to be
// nonzero.
#include "game/defence/DirectorTable.h"

namespace game {
using namespace rows;

const DirectorTable& cityNightTable() {
  static const DirectorTable t{
      .className = "cityNightScript",
      .groups = {"wave16", "wave17", "wave18", "wave19"},
      .operations = {release("w16", "wave16", 16, 12), release("w17", "wave17", 17, 16),
                     release("w18", "wave18", 18, 12), release("w19", "wave19", 19, 10)},
      .begin = {enterFresh(), enter(16, 12, "w16", 10), enter(17, 16, "w17", 10), enter(18, 8, "w18", 10),
                enter(19, 10, "w19", 10), handOverOnEntering(20)},
      .clear = {advance(16, 17, 16, "w17", 10), advance(17, 18, 8, "w18", 10), advance(18, 19, 10, "w19", 10),
                handOverWhenCleared(19, 20)},
  };
  return t;
}

}  // namespace game
