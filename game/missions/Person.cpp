#include "game/missions/Person.h"

#include "engine/core/GameClock.h"
#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "game/missions/Bandit.h"
#include "game/missions/LevelLabel.h"
#include "game/missions/MainPlayer.h"
#include "game/missions/MissionNames.h"
#include "game/state/CallByName.h"
#include "game/state/TimeScale.h"

namespace game {

void PersonScript::begin() { clock().timeScale = timescale::kRunning; }

void PersonScript::tick() {
  if (stay) {
    anim->setBool(animParam::run, false);
  } else if (run) {
    anim->setBool(animParam::run, true);
    // What it ran to may be gone (a bandit another guard caught): it keeps its last destination.
    if (targetPlace) Enemy->setDestination(targetPlace->position());
  }
}

void PersonScript::Run() {
  stay = false;
  run = true;
}

void PersonScript::Stay() {
  stay = true;
  run = false;
}

void PersonScript::strike(eng::Placement& what) {
  targetPlace = what;
  Pirate->lookAt(what.position());
  anim->setTrigger(animParam::punch);
}

void PersonScript::zoneEnter(eng::Collider& other) {
  eng::SceneObject& touching = other.object();
  // A thing came near: it runs at the player (once the player is gone there is no one to run at).
  if (has(touching, cls::thingScript) && !isBanditWasSeen && MainPlayer) {
    targetPlace = MainPlayer->placement();
    Run();
  }
  if (touching.name() == names::Player) {
    strike(touching.placement());
    eng::required<MainPlayerScript>(touching, "MainPlayerScript").EndOfTheGame();
    Stay();
    callLater("killTheMain", kReloadDelay);
    sendGameFinished(runtime(), false, currentLevelLabel(prefs()));
    log("Baaam");
  }
  if (auto* caught = touching.behaviour<BanditScript>()) {
    strike(touching.placement());
    caught->BanditEnding();
    isBanditWasSeen = true;
    Stay();
    sendGameFinished(runtime(), false, currentLevelLabel(prefs()));
    log("Baaam");
    fadeOut(*LoadScript);
  }
}

void PersonScript::killTheMain() { fadeOut(*LoadScript); }

}  // namespace game
