/*
 * Drives a rescue mission from grab to win, with saved prefs carrying state between scripts. A
 * thing entering the zone script makes it call BanditRunning, pay the player and alarm the
 * pirates. From then on the bandit's own zoneEnter decides the win, or BanditEnding removes it
 * when caught.
 */
#include "game/missions/Bandit.h"

#include "engine/core/GameClock.h"
#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "game/missions/LevelLabel.h"
#include "game/missions/MissionNames.h"
#include "game/missions/Pirate.h"
#include "game/state/CallByName.h"
#include "game/state/Keys.h"
#include "game/state/TimeScale.h"

namespace game {

void BanditScript::begin() {
  // Prefs outlast a scene run, so a flag left at 1 would make tick show AreaGreen from the start.
  write(prefs(), key::pyramidCheck, 0);
  // Seeds the mission name once; later starts find AssignMission at 1 and keep the name a win has
  // saved.
  if (read(prefs(), key::AssignMission) == 0) {
    write(prefs(), key::LvlName, "mission");
    write(prefs(), key::AssignMission, 1);
  }
  log(read(prefs(), key::LvlName));
}

void BanditScript::tick() { AreaGreen->setActive(read(prefs(), key::pyramidCheck) == 1); }

void BanditScript::zoneEnter(eng::Collider& other) {
  // The win acts once: the game freezes with it, and a second meeting must not report the
  // mission the save has just moved on to.
  if (other.object().name() != names::CubeToRun || won_) return;
  won_ = true;
  // Must come before LvlNumber is overwritten below: with 2 saved, the event carries "Level #3",
  // the mission just won.
  sendGameFinished(runtime(), true, currentLevelLabel(prefs()));
  log("Baaam");
  clock().timeScale = timescale::kMissionWon;
  WinCont->setActive(true);
  write(prefs(), key::LvlName, LvlName);
  write(prefs(), key::LvlNumber, LvlNumber);
}

void BanditScript::BanditRunning() {
  Bandit->setDestination(targetPoint->position());
  anim->setBool(animParam::run, true);
}

void BanditScript::BanditEnding() {
  // destroy takes effect at the end of the frame, so a second guard can still call this; checknum,
  // 0 by then, prevents a second body.
  if (checknum != 1) return;
  instantiate(*banditElasticBody, placement().position());
  checknum = 0;
  destroy(object());
}

void BanditCylinderScript::zoneEnter(eng::Collider& other) {
  eng::SceneObject& thing = other.object();
  if (!has(thing, cls::thingScript)) return;
  destroy(thing);
  thingInHands->setActive(true);
  eng::required<BanditScript>(*Bandit, "BanditScript").BanditRunning();
  MoneyExplode->play();
  write(prefs(), key::money, read(prefs(), key::money) + kDeliveryPay);
  // A knocked-out pirate leaves an empty reference, which is skipped.
  for (const auto& pirate : Person)
    if (eng::SceneObject* p = pirate.get()) eng::required<PirateRunning>(*p, "PirateRunning").Run(placement());
  // PirateRunning's tick polls this flag, so pirates outside Person change their look too.
  write(prefs(), key::BanditGrabbed, 1);
}

}  // namespace game
