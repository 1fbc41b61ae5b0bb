// The city day's director: waves 12-15, the big zombie's special wave 13 (started by an
// operation named w8), hand-over with 16 stored. Clearing 12 fires no banner. Its rows for a
// stored 5, 6 and 7 name operations it does not have, so they do nothing.
#include "game/defence/DirectorTable.h"

namespace game {
using namespace rows;

const DirectorTable& cityDayTable() {
  static const DirectorTable t{
      .className = "cityDayScript",
      .groups = {"wave12", "wave13", "wave14", "wave15"},
      .introField = "BigZombieInteraction",
      .hasSpawner = true,
      .operations = {release("w12", "wave12", 12, 4), start("w8", "realW13", 3), release("realW13", "wave13", 13, 5),
                     introduce("BigZombieInter"), release("w14", "wave14", 14, 8), release("w15", "wave15", 15, 9)},
      .begin = {enterFresh(), enter(5, 5, "w5", 3), enter(6, 6, "w6", 3), enter(7, 7, "w7", 3),
                enter(12, 4, "w12", 3),
                introducing(enter(13, 5, "w8", 3), key::BigZombieNum, "BigZombieInter", 3),
                enter(14, 8, "w14", 3), enter(15, 9, "w15", 3), handOverOnEntering(16)},
      .clear = {[] {
                  DirectorRow r = introducing(advance(12, 13, 5, "w8", 3), key::BigZombieNum, "BigZombieInter", 3);
                  r.banner = false;
                  return r;
                }(),
                advance(13, 14, 8, "w14", 7), advance(14, 15, 9, "w15", 7), handOverWhenCleared(15, 16)},
  };
  return t;
}

}  // namespace game
