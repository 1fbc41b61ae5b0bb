#include "game/missions/Pirate.h"

#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "game/missions/Bandit.h"
#include "game/missions/MainPlayer.h"
#include "game/missions/MissionNames.h"
#include "game/missions/Ship.h"
#include "game/state/CallByName.h"
#include "game/state/Keys.h"

namespace game {

void PirateRunning::begin() {
  write(prefs(), key::canPersonRun, 0);
  write(prefs(), key::BanditGrabbed, 0);
}

void PirateRunning::tick() {
  pyramidCheck->setActive(read(prefs(), key::pyramidCheck) == 1);
  if (read(prefs(), key::BanditGrabbed) == 1) {
    PirateWhite->setActive(false);
    Arrr->setActive(true);
  }
  if (run && target) {
    Pirate->speed = NormalSpeed;
    Pirate->setDestination(target->position());
  }
  if (CatchBandit && !bandit.empty() && !run && read(prefs(), key::GrabUpTrue) == 1) quietChase();
}

// `run` stays false on the quiet chase, so it runs every frame: from the second frame on the
// speed it keeps for later is RunningSpeed itself.
void PirateRunning::quietChase() {
  eng::SceneObject* chased = bandit.front().get();
  if (!chased || chased->pendingDestroy()) {
    // The bandit was caught and is gone (or going) while the mission reloads: the pirate stands
    // where it is.
    Pirate->resetPath();
    anim->setBool(animParam::run, false);
    return;
  }
  NormalSpeed = Pirate->speed;
  Pirate->speed = RunningSpeed;
  Pirate->setDestination(chased->placement().position());
  anim->setBool(animParam::run, true);
}

void PirateRunning::Run(eng::Placement& chased) {
  anim->setBool(animParam::run, true);
  target = chased;
  stay = false;
  run = true;
  Arrr->setActive(true);
  write(prefs(), key::canPersonRun, 1);
}

void PirateRunning::CheckTheSound(eng::Placement& targetPlaceSound) {
  if (read(prefs(), key::canPersonRun) != 0) return;
  target = targetPlaceSound;
  stay = false;
  run = true;
  anim->setBool(animParam::run, true);
}

void PirateRunning::zoneEnter(eng::Collider& other) {
  eng::SceneObject& touching = other.object();
  // Knocked out by a thrown object that is not a thing. The pirate goes at the end of the frame,
  // so the checks below still see this contact.
  if (has(touching, cls::objectscript) && !has(touching, cls::thingScript)) {
    call(touching, cls::objectscript, "Burst");
    stay = true;
    run = false;
    instantiate(*PersonBody, placement().position());
    destroy(object());
    write(prefs(), key::money, read(prefs(), key::money) + kKnockOutPay);
  }
  if (touching.name() == names::Player) {
    target = MainPlayer->placement();
    PirateTransform->placement().lookAt(target->position());
    anim->setTrigger(animParam::punch);
    eng::required<MainPlayerScript>(touching, "MainPlayerScript").EndOfTheGame();
    stay = true;
    run = false;
    callLater("KillMain", kReloadDelay);
  }
  if (auto* caught = touching.behaviour<BanditScript>()) {
    caught->BanditEnding();
    stay = true;
    run = false;
    callLater("KillMain", kReloadDelay);
    Pirate->speed = 0;
  } else if (auto* ship = touching.behaviour<burstAShip>()) {
    ship->burst();
  }
  if (touching.name() == names::PersonFirstPosition) anim->setBool(animParam::run, false);
}

void PirateRunning::KillMain() { fadeOut(*LoadScript); }

}  // namespace game
