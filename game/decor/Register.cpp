/*
 * Ties the decoration and exploration classes to the names they are registered under, several of
 * which differ from the class name, as with Furnisher and "DragAndDrop".
 */
#include "game/decor/Register.h"

#include "engine/content/Registry.h"
#include "game/decor/ExplorationRun.h"
#include "game/decor/Furnisher.h"
#include "game/decor/PiecePreview.h"
#include "game/decor/ProximityToggle.h"
#include "game/decor/RandomPick.h"
#include "game/decor/RoomVariants.h"
#include "game/decor/StickWalker.h"
#include "game/decor/Swiper.h"
#include "game/decor/TapWalker.h"
#include "game/decor/Walker.h"

namespace game {

void registerDecor(eng::Registry& r) {
  r.add<Furnisher>("DragAndDrop");
  r.add<PiecePreview>("MaskControl");
  r.add<Swiper>("Swiper");
  r.add<ExplorationRun>("gainreached");
  r.add<RoomVariants>("randomrooms");
  r.add<ProximityToggle>("howfar");
  r.add<RandomPick>("randomhit");
  // Registered through base rather than add; StickWalker's reflect takes over its fields with
  // inherit.
  r.base<Walker>("Walker");
  r.add<TapWalker>("TapWalker");
  r.add<StickWalker>("StickWalker");
}

}  // namespace game
