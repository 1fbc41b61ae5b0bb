/*
 * Ties each of the house's component classes to the string it is registered under, with one add
 * call per class. Many strings differ from the class name, as with PlayerContacts under "hesee". A
 * class can therefore be renamed without touching its string, while a changed string no longer
 * matches whatever still uses the old one.
 */
#include "game/house/Register.h"

#include "engine/content/Registry.h"
#include "game/house/ButtonVeil.h"
#include "game/house/CourseComplete.h"
#include "game/house/CourseProgressBar.h"
#include "game/house/DelayedLightOff.h"
#include "game/house/ElectricWater.h"
#include "game/house/FireShooter.h"
#include "game/house/FireTrap.h"
#include "game/house/FleeingBystander.h"
#include "game/house/GhostTrap.h"
#include "game/house/Graffiti.h"
#include "game/house/HouseMoneyText.h"
#include "game/house/HouseTutorial.h"
#include "game/house/LightController.h"
#include "game/house/MarkerNotes.h"
#include "game/house/MinimapCamera.h"
#include "game/house/MoveReveal.h"
#include "game/house/Mummy.h"
#include "game/house/PlayerContacts.h"
#include "game/house/PlayerSpawn.h"
#include "game/house/ProximityHint.h"
#include "game/house/RisingWater.h"
#include "game/house/Skeleton.h"
#include "game/house/SkeletonRelease.h"
#include "game/house/SkeletonSpawn.h"
#include "game/house/SkeletonSteering.h"
#include "game/house/SkullDelivery.h"
#include "game/house/SkullPickup.h"
#include "game/house/StageDisplay.h"
#include "game/house/SwingDoor.h"
#include "game/house/WalkingKid.h"

namespace game {

// No string appears twice below. A new component needs a string of its own here and its header
// among the includes above.
void registerHouse(eng::Registry& r) {
  // The chase.
  r.add<SkeletonSteering>("EnemyBehavior");
  r.add<Skeleton>("skeletonscript");
  r.add<PlayerContacts>("hesee");
  r.add<SkeletonSpawn>("skeletonspawn");
  r.add<SkeletonRelease>("skelon");
  // The player, its hazards and traps.
  r.add<WalkingKid>("PlayerBehavior");
  r.add<Graffiti>("graffiti");
  r.add<HouseMoneyText>("monyeText");
  r.add<LightController>("lightcontroller");
  r.add<ButtonVeil>("buttonVeil");
  r.add<DelayedLightOff>("LightToOff");
  r.add<ElectricWater>("electricityHurt");
  // MovedObject.h declares a class with this very name, but the string is bound to MoveReveal.
  r.add<MoveReveal>("whenyoumoveobject");
  // RisingWater builds on MoveReveal, yet it is a separate component and needs its own entry and
  // string.
  r.add<RisingWater>("waterpluselectro");
  r.add<FireTrap>("firetrap");
  r.add<FireShooter>("shootfire");
  r.add<FleeingBystander>("runaway");
  r.add<SwingDoor>("doorOpening");
  // The course's progress and the tutorial.
  r.add<PlayerSpawn>("playerSpawn");
  // This string and the next three are also the names of classes in Progress.h. What they are
  // bound to here is the class given in the angle brackets.
  r.add<StageDisplay>("checkerappear");
  r.add<CourseProgressBar>("progressBar");
  r.add<MinimapCamera>("minimapcamera");
  r.add<MarkerNotes>("LevelParticalAchieve");
  r.add<CourseComplete>("courseComplete");
  r.add<HouseTutorial>("TutorialScript");
  // The skull quest and the mummy.
  r.add<SkullPickup>("ObjectThrowing");
  r.add<SkullDelivery>("skullchecker");
  r.add<GhostTrap>("skeletexploder");
  r.add<Mummy>("mumystay");
  // Measures with withinReach as Mummy does, but its limit is the field num, 10 by default, where
  // Mummy uses a constant.
  r.add<ProximityHint>("gungrab");
}

}  // namespace game
