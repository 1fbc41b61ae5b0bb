/*
 * Carries the bandit from its run to one of two endings. BanditRunning, called by the grab zone,
 * sets destination and animation; zoneEnter then settles the win, while BanditEnding swaps the
 * bandit for its body. The won_ and checknum_ members make each ending happen once, and the
 * scene's shared MissionEnd blocks a win after a loss.
 */
#include "game/missions/EscapingBandit.h"

#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/missions/LevelLabel.h"
#include "game/missions/MissionAnalytics.h"
#include "game/missions/MissionEnd.h"
#include "game/missions/MissionNames.h"
#include "game/state/Keys.h"
#include "game/state/TimeScale.h"

namespace game {

void EscapingBandit::reflect(eng::ClassBuilder<EscapingBandit>& c) {
  ENG_FIELD(c, banditElasticBody).hint("template left in its place when it is caught");
  ENG_FIELD(c, WinPanel).hint("kept for the scene; nothing reads it");
  ENG_FIELD(c, anim).hint("bool \"run\"");
  ENG_FIELD(c, Bandit);
  ENG_FIELD(c, hand).hint("kept for the scene; nothing reads it");
  ENG_FIELD(c, targetPoint).hint("where it runs with the thing");
  ENG_FIELD(c, WinCont).hint("the win panel");
  ENG_FIELD(c, AreaGreen).hint("shown while the player carries a thing");
  ENG_FIELD(c, EndPanel).hint("kept for the scene; nothing reads it");
  ENG_FIELD(c, LvlName).hint("the next mission's scene");
  ENG_FIELD(c, LvlNumber).hint("the next mission's number, from 0");
  ENG_OP(c, BanditRunning);
  ENG_OP(c, BanditEnding);
}

void EscapingBandit::begin() {
  // Clears what an earlier run may have left in prefs, since tick copies this flag to AreaGreen
  // every frame.
  write(prefs(), key::pyramidCheck, 0);
  // Writes the starting name once; with AssignMission at 1, the name saved by the last win stays.
  if (read(prefs(), key::AssignMission) == 0) {
    write(prefs(), key::LvlName, "mission");
    write(prefs(), key::AssignMission, 1);
  }
  log(read(prefs(), key::LvlName));
}

void EscapingBandit::tick() { AreaGreen->setActive(read(prefs(), key::pyramidCheck) == 1); }

void EscapingBandit::zoneEnter(eng::Collider& other) {
  // The win acts once: the game freezes with it, and a second meeting must not report the
  // mission the save has just moved on to. A mission lost already (the player caught while the
  // bandit ran) is not won after.
  if (other.object().name() != names::CubeToRun || won_ || scene().shared<MissionEnd>().lost) return;
  won_ = true;
  // The label comes from the saved LvlNumber, so this has to run before the writes below move the
  // save on.
  sendGameFinished(runtime(), true, currentLevelLabel(prefs()));
  log("Baaam");
  clock().timeScale = timescale::kMissionWon;
  WinCont->setActive(true);
  write(prefs(), key::LvlName, LvlName);
  // Reads the old number before replacing it. With 2 saved and LvlNumber 0, max(0, 2 + 1) saves 3,
  // so numbering continues when the missions come round again.
  write(prefs(), key::LvlNumber, nextLevelNumber(read(prefs(), key::LvlNumber), LvlNumber));
}

void EscapingBandit::BanditRunning() {
  Bandit->setDestination(targetPoint->position());
  anim->setBool(animParam::run, true);
}

void EscapingBandit::BanditEnding() {
  // The object lives on until the end of the frame, so another guard may call again; this check
  // keeps it to one body.
  if (checknum_ != 1) return;
  instantiate(*banditElasticBody, placement().position());
  checknum_ = 0;
  destroy(object());
}

}  // namespace game
