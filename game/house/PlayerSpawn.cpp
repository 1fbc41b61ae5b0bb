/*
 * The player stays off until it stands at the stage's start; a number without a stage leaves it
 * off.
 */
#include "game/house/PlayerSpawn.h"

#include "game/house/Stages.h"
#include "game/state/Keys.h"

namespace game {

void playerSpawn::begin() {
  player->setActive(false);
  checknum = read(prefs(), key::checknum);
  if (const house::Stage* stage = house::stageOf(checknum)) {
    placement().setPosition(stage->start);
    player->setActive(true);
  }
  callLater("SkeletOn", kSkeletonAfter);
}

}  // namespace game
