#include "game/house/PlayerSpawn.h"

#include "game/house/Stages.h"
#include "game/state/Keys.h"

namespace game {

void PlayerSpawn::reflect(eng::ClassBuilder<PlayerSpawn>& c) {
  ENG_FIELD(c, player).hint("the player, switched on as the run begins unless the stage is unknown");
  ENG_FIELD(c, Skelet).hint("the skeleton, switched on 3 s after the player");
  ENG_OP(c, SkeletOn);
}

void PlayerSpawn::begin() {
  player->setActive(false);
  checknum_ = read(prefs(), key::checknum);
  if (const house::Stage* stage = house::stageOf(checknum_)) {
    placement().setPosition(stage->start);
    // The player itself stands at the start: its agent may have put it elsewhere under this
    // object (on the mesh below where it stood when the play came on), and moving this object
    // alone would carry that offset along.
    player->placement().setPosition(stage->start);
    player->setActive(true);
  }
  callLater("SkeletOn", kSkeletonAfter);
}

}  // namespace game
