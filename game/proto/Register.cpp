/*
 * Ties the prototype behaviours to the strings the registry knows them by. The string is given
 * separately from the C++ type, so a class can be renamed in code while its string stays as it is.
 * Registry.h is included here because Register.h only declares the class, and add needs its
 * definition.
 */
#include "game/proto/Register.h"

#include "engine/content/Registry.h"
#include "game/proto/AgeBoard.h"
#include "game/proto/AgeRoller.h"
#include "game/proto/CameraFollow.h"
#include "game/proto/DestinationSetter.h"
#include "game/proto/Drifter.h"
#include "game/proto/FirstPersonGun.h"
#include "game/proto/GunTrigger.h"
#include "game/proto/Lifetime.h"
#include "game/proto/LightFlicker.h"
#include "game/proto/LineMark.h"
#include "game/proto/LookAtTarget.h"
#include "game/proto/MouseDrag.h"
#include "game/proto/OutlineEffect.h"
#include "game/proto/PeriodicSpawner.h"
#include "game/proto/Playground.h"
#include "game/proto/PointerAim.h"
#include "game/proto/RangeTarget.h"
#include "game/proto/TrackRunner.h"

namespace game {

void registerProto(eng::Registry& r) {
  // The pairs are written by hand and follow no rule: PointerAim differs from its string only in
  // the first letter's case, while Drifter goes by "followme".
  r.add<FirstPersonGun>("BulletBehavior");
  r.add<GunTrigger>("arrowHand");
  r.add<CameraFollow>("CameraFollow");
  r.add<LookAtTarget>("lookatscript");
  r.add<Drifter>("followme");
  r.add<DestinationSetter>("SetDestin");
  r.add<LightFlicker>("LightFlicker");
  r.add<AgeRoller>("ageRoller");
  r.add<AgeBoard>("ageBoard");
  r.add<MouseDrag>("draganddrop");
  r.add<LineMark>("LineMark");
  r.add<OutlineEffect>("DrawOutlineMilkTest");
  r.add<Playground>("playground");
  r.add<PointerAim>("pointerAim");
  r.add<RangeTarget>("rangeTarget");
  r.add<Lifetime>("lifetime");
  r.add<PeriodicSpawner>("spawnEvery");
  r.add<TrackRunner>("trackRunner");
}

}  // namespace game
