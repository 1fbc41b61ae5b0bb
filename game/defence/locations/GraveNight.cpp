// The grave night's director: waves 24-27, the brain-pitcher's special wave 25, delays 14 s.
// Clearing 27 ends the campaign: it stores 24, so the campaign plays on from this location's
// first wave, and shows the campaign-complete panel (whose play-on button is the hand-over), or
// hands over at once when the scene has no such panel. A save that holds 28 or more (the game
// never stores one; a hand-edited save may) is a campaign won too: entering with it does the
// same, instead of handing over to this very location again and again.
#include "game/defence/DirectorTable.h"

namespace game {
using namespace rows;

const DirectorTable& graveNightTable() {
  static const DirectorRow wonAlready = [] {
    DirectorRow row = campaignComplete(28, 24);
    row.orAbove = true;
    return row;
  }();
  static const DirectorTable t{
      .className = "GarveNightScript",
      .groups = {"wave24", "wave25", "wave26", "wave27"},
      .introField = "BrainPitcherZombieInteraction",
      .hasSpawner = true,
      .hasCampaignComplete = true,
      .operations = {release("w24", "wave24", 24, 14), start("w25", "realW25", 14),
                     release("realW25", "wave25", 25, 11), introduce("BrainPitcherZombieInter"),
                     release("w26", "wave26", 26, 11), release("w27", "wave27", 27, 12)},
      .begin = {enterFresh(), enter(24, 14, "w24", 14),
                introducing(enter(25, 11, "w25", 0), key::BrainPitcherZombieNum, "BrainPitcherZombieInter", 3),
                enter(26, 11, "w26", 14), enter(27, 12, "w27", 14), wonAlready},
      .clear = {advance(24, 25, 11, "w25", 14), advance(25, 26, 11, "w26", 14), advance(26, 27, 12, "w27", 14),
                campaignComplete(27, 24)},
  };
  return t;
}

}  // namespace game
