/*
 * Describes this folder's components to the engine's registry, giving each a name, its settable
 * fields and, for the furniture, the operations that can be called on it. Each hint follows the
 * field it explains, so a new field must not be slipped between the two. Private state is left
 * out, because the components set it up themselves. registerDecor is the single entry point and
 * runs the furniture group before the run group.
 */
#include "game/decor/Register.h"

#include <string>

#include "engine/anim/AnimController.h"
#include "engine/content/Registry.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/Joystick.h"
#include "game/decor/DragAndDrop.h"
#include "game/decor/GainReached.h"
#include "game/decor/HowFar.h"
#include "game/decor/MaskControl.h"
#include "game/decor/RandomHit.h"
#include "game/decor/RandomRooms.h"
#include "game/decor/StickWalker.h"
#include "game/decor/Swiper.h"
#include "game/decor/TapWalker.h"

namespace game {
namespace {

// The entries of original and mask are paired by the number in their names, not by their position
// in the lists; if two names in one list carry the same number, the later one is used. Each save
// writes the whole list of pieces under saveKey, so two rooms sharing a key would overwrite each
// other's furniture.
void registerFurniture(eng::Registry& r) {
  r.add<DragAndDrop>("DragAndDrop")
      .field("original", &DragAndDrop::original)
      .hint("the real pieces' templates, each named \"<number>_<word>\"")
      .field("mask", &DragAndDrop::mask)
      .hint("their previews' templates (MaskControl, a trigger volume, a kinematic body, on \"Ignore Raycast\")")
      .field("shift", &DragAndDrop::shift)
      .hint("metres the preview stands off the surface along its normal")
      .field("respawnTag", &DragAndDrop::respawnTag)
      .field("saveKey", &DragAndDrop::saveKey)
      .hint("string key the placed pieces are kept under; empty: the room forgets them")
      .field("placingControls", &DragAndDrop::placingControls)
      .hint("shown while a piece is being placed: the turn and cancel buttons")
      .op("SetMask", &DragAndDrop::SetMask)
      .op("TurnLeft", &DragAndDrop::TurnLeft)
      .op("TurnRight", &DragAndDrop::TurnRight)
      .op("CancelPiece", &DragAndDrop::CancelPiece)
      .op("UndoPiece", &DragAndDrop::UndoPiece);
  // Surfaces are judged by the respawnTag of this component, so this is the value that decides
  // what a piece may stand on.
  r.add<MaskControl>("MaskControl")
      .field("green", &MaskControl::green)
      .hint("colour of a valid place")
      .field("red", &MaskControl::red)
      .hint("colour of an invalid place")
      .field("respawnTag", &MaskControl::respawnTag)
      .hint("the tag of the surfaces a piece may stand on");
  // DragAndDrop writes 1 under the "touchnum" key on every tick with a preview up, which is how
  // placing a piece holds the view.
  r.add<Swiper>("Swiper")
      .field("rotateSpeed", &Swiper::rotateSpeed)
      .hint("degrees per pixel of finger movement")
      .field("touchnum", &Swiper::touchnum)
      .hint("\"touchnum\" as last read: not 0 holds the view still");
}

// For gainreached, distance and height place the follow point: with distance 2, height 1 and
// camTarget at (5, 0, 3) it lies at (3, 1, 3).
void registerRun(eng::Registry& r) {
  r.add<gainreached>("gainreached")
      .field("Continue", &gainreached::Continue)
      .hint("shown when the goal \"gain\" is reached")
      .field("HiLevel", &gainreached::HiLevel)
      .hint("label of the farthest area ever (\"hlevel\")")
      .field("RLevel", &gainreached::RLevel)
      .hint("label of this run's area (\"rl\")")
      .field("controlplayer", &gainreached::controlplayer)
      .hint("the joystick-steered player, kept at the follow point until the hall")
      .field("currentplayer", &gainreached::currentplayer)
      .hint("the player at the start, switched off at the hall")
      .field("controlplayercam", &gainreached::controlplayercam)
      .field("currentplayercam", &gainreached::currentplayercam)
      .field("joystick", &gainreached::joystick)
      .hint("the on-screen joystick, shown at the hall")
      .field("distance", &gainreached::distance)
      .hint("the follow point's offset back along -x")
      .field("height", &gainreached::height)
      .field("smoothness", &gainreached::smoothness)
      .hint("smoothing time of the follow, seconds")
      .field("camTarget", &gainreached::camTarget)
      .hint("what the follow point is taken from");
  // The eight objects must start switched off because begin() only switches the drawn variants on;
  // one left on would show beside the other variant. The one hint at the end speaks for all eight
  // fields.
  r.add<randomrooms>("randomrooms")
      .field("lr", &randomrooms::lr)
      .field("lr180", &randomrooms::lr180)
      .field("br", &randomrooms::br)
      .field("br1", &randomrooms::br1)
      .field("planelr", &randomrooms::planelr)
      .field("planelr1", &randomrooms::planelr1)
      .field("planebr", &randomrooms::planebr)
      .field("planebr1", &randomrooms::planebr1)
      .hint("each room's two variants and their surfaces: all waiting switched off");
  // distance starts at 0, which shows the room only when both positions coincide, so a scene has
  // to set it.
  r.add<howfar>("howfar")
      .field("player", &howfar::player)
      .field("room", &howfar::room)
      .field("distance", &howfar::distance)
      .hint("room shows while player is this near (metres, the boundary included)");
  auto hit = r.add<randomhit>("randomhit");
  // Names count from 1 and indices from 0: "hit1" is hits[0] and "hit8" is hits[7]. The bound 8
  // has to stay equal to the size of the hits array.
  for (std::size_t i = 0; i < 8; ++i) hit.element("hit" + std::to_string(i + 1), &randomhit::hits, i);

  // Registered as a base so that the shared fields are described once; both walkers below take
  // them over through inherit<Walker>(), which is why this comes before them.
  r.base<Walker>("Walker")
      .field("speed", &Walker::speed)
      .hint("metres a second at a full push")
      .field("radius", &Walker::radius)
      .field("turnSpeed", &Walker::turnSpeed)
      .field("figure", &Walker::figure)
      .hint("turned to face the way it goes")
      .field("animator", &Walker::animator)
      .hint("its bool \"walk\" is on while it moves");
  r.add<TapWalker>("TapWalker").inherit<Walker>().field("view", &TapWalker::view).hint("taps are read through this camera");
  r.add<StickWalker>("StickWalker")
      .inherit<Walker>()
      .field("stick", &StickWalker::stick)
      .field("view", &StickWalker::view)
      .hint("the camera: up on the stick is away from it");
}

}  // namespace

void registerDecor(eng::Registry& r) {
  registerFurniture(r);
  registerRun(r);
}

}  // namespace game
