#include "game/missions/TownGuard.h"

#include "engine/core/GameClock.h"
#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "engine/core/Scene.h"
#include "game/missions/EscapingBandit.h"
#include "game/missions/MissionEnd.h"
#include "game/missions/LevelLabel.h"
#include "game/missions/MissionAnalytics.h"
#include "game/missions/MissionNames.h"
#include "game/missions/MissionPlayer.h"
#include "game/state/CallByName.h"
#include "game/state/Keys.h"
#include "game/state/TimeScale.h"

namespace game {

void TownGuard::reflect(eng::ClassBuilder<TownGuard>& c) {
  ENG_FIELD(c, Enemy);
  ENG_FIELD(c, anim).hint("bool \"run\", trigger \"punch\"");
  ENG_FIELD(c, stay).hint("standing still");
  ENG_FIELD(c, run).hint("running to targetPlace");
  ENG_FIELD(c, targetPlace).hint("where it runs");
  ENG_FIELD(c, Pirate).hint("the part that turns to face what it strikes");
  ENG_FIELD(c, MainPlayer);
  ENG_FIELD(c, LvlName).hint("kept for the scene; nothing reads it");
  ENG_FIELD(c, LoadScript).hint("kept for the scene: the end panel's TRY AGAIN reloads through it");
  ENG_FIELD(c, EndCont).hint("the end panel, shown 2 s after it caught the bandit");
  ENG_OP(c, Run);
  ENG_OP(c, Stay);
  ENG_OP(c, killTheMain);
}

void TownGuard::begin() { clock().timeScale = timescale::kRunning; }

// Nothing walks behind the start panel: a guard the scene sends walking from the start waits
// for PLAY ("GrabUpTrue" 1), as the pirates' quiet chase does.
void TownGuard::tick() {
  if (read(prefs(), key::GrabUpTrue) != 1) {
    if (Enemy->hasDestination()) Enemy->resetPath();
    anim->setBool(animParam::run, false);
    return;
  }
  if (stay) {
    anim->setBool(animParam::run, false);
  } else if (run) {
    anim->setBool(animParam::run, true);
    // What it ran to may be gone (a bandit another guard caught): it keeps its last destination.
    if (targetPlace) Enemy->setDestination(targetPlace->position());
  }
}

void TownGuard::Run() {
  stay = false;
  run = true;
}

void TownGuard::Stay() {
  stay = true;
  run = false;
}

void TownGuard::strike(eng::Placement& what) {
  targetPlace = what;
  Pirate->lookAt(what.position());
  anim->setTrigger(animParam::punch);
}

void TownGuard::zoneEnter(eng::Collider& other) {
  eng::SceneObject& touching = other.object();
  // A thing came near: it runs at the player (once the player is gone there is no one to run at).
  if (has(touching, cls::thingScript) && !banditWasSeen_ && MainPlayer) {
    targetPlace = MainPlayer->placement();
    Run();
  }
  if (touching.name() == names::Player) {
    strike(touching.placement());
    eng::required<MissionPlayer>(touching, "MainPlayerScript").EndOfTheGame();
    Stay();
    scene().shared<MissionEnd>().lost = true;  // the body shows the end panel
    sendGameFinished(runtime(), false, currentLevelLabel(prefs()));
    log("Baaam");
  }
  if (auto* caught = touching.behaviour<EscapingBandit>()) {
    strike(touching.placement());
    caught->BanditEnding();
    banditWasSeen_ = true;
    Stay();
    scene().shared<MissionEnd>().lost = true;
    callLater("killTheMain", kEndPanelAfter);
    sendGameFinished(runtime(), false, currentLevelLabel(prefs()));
    log("Baaam");
  }
}

void TownGuard::killTheMain() { EndCont->setActive(true); }

}  // namespace game
