/*
 * Ties the throwing behaviours to the text names they are registered under, in one function that
 * is handed the registry. The name is a key of its own and need not match the C++ class: Throwable
 * goes in as "objectscript" and Bomb as "weaponscript". Renaming a class therefore leaves its key
 * alone, while changing a string changes the name the behaviour is registered under.
 */
#include "game/throwing/Register.h"

#include "engine/content/Registry.h"
#include "game/throwing/AimMarker.h"
#include "game/throwing/AimTargets.h"
#include "game/throwing/BattleTutorial.h"
#include "game/throwing/Bomb.h"
#include "game/throwing/CameraOpening.h"
#include "game/throwing/DelayedRemoval.h"
#include "game/throwing/EnemyPointer.h"
#include "game/throwing/FollowOnScreen.h"
#include "game/throwing/GrabController.h"
#include "game/throwing/HandLine.h"
#include "game/throwing/MissionThing.h"
#include "game/throwing/MoneyDisplay.h"
#include "game/throwing/Outline.h"
#include "game/throwing/PowerBar.h"
#include "game/throwing/PowerCoach.h"
#include "game/throwing/RandomBang.h"
#include "game/throwing/Spawner.h"
#include "game/throwing/Throwable.h"
#include "game/throwing/TimedBurst.h"
#include "game/throwing/TrajectoryRenderer.h"

namespace game {

void registerThrowing(eng::Registry& r) {
  r.add<Spawner>("spawner");
  r.add<Throwable>("objectscript");
  r.add<TimedBurst>("bursting");
  r.add<DelayedRemoval>("burstdestroy");
  // One class under three names: the extra argument is the variant of the grab controller, so
  // "GrabUP", "test" and "earthLevels" share their code and differ here by that value.
  r.add<GrabController>("GrabUP", grabVariants::kBattle);
  r.add<GrabController>("test", grabVariants::kDrag);
  r.add<GrabController>("earthLevels", grabVariants::kHoldFirst);
  r.add<MissionThing>("thingScript");
  r.add<AimMarker>("TargetAppear");
  r.add<HandLine>("lineBetweenObjects");
  r.add<TrajectoryRenderer>("TrajectoryRenderer");
  r.add<AimTargets>("checkZombieOnCross");
  r.add<Outline>("Outline");
  r.add<MoneyDisplay>("moneyTextScript");
  r.add<EnemyPointer>("EnemyPointer");
  r.add<CameraOpening>("camStartScript");
  r.add<BattleTutorial>("TutorialScript1");
  r.add<FollowOnScreen>("FollowOnScreen");
  r.add<PowerBar>("powerBar");
  r.add<PowerCoach>("PowerCoach");
  r.add<Bomb>("weaponscript");
  r.add<RandomBang>("randomBangScript");
}

}  // namespace game
