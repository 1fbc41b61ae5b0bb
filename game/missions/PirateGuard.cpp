/*
 * Drives a guard by steering a navigation agent from a target and a few flags. Run and
 * CheckTheSound pick the target and raise run; tick then sends the agent there each frame, or uses
 * quietChase for a CatchBandit pirate while run is down. zoneEnter reacts to contacts: a knockout
 * or a catch clears run, and a catch also marks the mission lost in the scene's shared MissionEnd.
 * The alarm flags sit in prefs rather than in the pirate, and begin clears them.
 */
#include "game/missions/PirateGuard.h"

#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "engine/core/Scene.h"
#include "game/missions/EscapingBandit.h"
#include "game/missions/MissionEnd.h"
#include "game/missions/MissionNames.h"
#include "game/missions/MissionPlayer.h"
#include "game/missions/Ship.h"
#include "game/state/CallByName.h"
#include "game/state/Keys.h"

namespace game {

void PirateGuard::reflect(eng::ClassBuilder<PirateGuard>& c) {
  ENG_FIELD(c, anim).hint("bool \"run\", trigger \"punch\"");
  ENG_FIELD(c, Pirate);
  ENG_FIELD(c, stay).hint("set whenever it stops; nothing reads it");
  ENG_FIELD(c, run).hint("it follows target");
  ENG_FIELD(c, CatchBandit).hint("it walks after the bandit from the start of play");
  ENG_FIELD(c, target).hint("a noise, the bandit's grab zone or the player");
  ENG_FIELD(c, Arrr).hint("the alarm, shown once it chases the bandit");
  ENG_FIELD(c, PirateTransform).hint("the part that turns to face the player");
  ENG_FIELD(c, MainPlayer);
  ENG_FIELD(c, PersonFirstPosition).hint("kept for the scene; the name is what counts");
  ENG_FIELD(c, pyramidCheck).hint("shown exactly while the player carries a thing");
  ENG_FIELD(c, PirateWhite).hint("hidden once the bandit has taken a thing");
  ENG_FIELD(c, PersonBody).hint("template left in its place when it is knocked out");
  ENG_FIELD(c, LoadScript).hint("kept for the scene: the end panel's TRY AGAIN reloads through it");
  ENG_FIELD(c, EndCont).hint("the end panel, shown 2 s after it caught the bandit");
  ENG_FIELD(c, RunningSpeed).hint("its speed on the quiet chase of the bandit");
  ENG_FIELD(c, bandit).hint("it chases the first");
  // The methods take a placement but the ops are handed an object, so these lambdas convert; both
  // dereference the object, so the caller must pass one.
  c.op("Run", [](PirateGuard& p, eng::SceneObject* chased) { p.Run(chased->placement()); });
  c.op("CheckTheSound", [](PirateGuard& p, eng::SceneObject* noise) { p.CheckTheSound(noise->placement()); });
  // zoneEnter schedules this op by the string "KillMain", so the two names have to change
  // together.
  ENG_OP(c, KillMain);
}

// Both flags outlive the pirate in prefs: if canPersonRun were still 1 here, CheckTheSound would
// ignore noises from the start.
void PirateGuard::begin() {
  write(prefs(), key::canPersonRun, 0);
  write(prefs(), key::BanditGrabbed, 0);
}

void PirateGuard::tick() {
  pyramidCheck->setActive(read(prefs(), key::pyramidCheck) == 1);
  if (read(prefs(), key::BanditGrabbed) == 1) {
    PirateWhite->setActive(false);
    Arrr->setActive(true);
  }
  // The destination is sent again each tick because the target may move. If the target is gone,
  // the agent keeps the last destination it was given.
  if (run && target) {
    Pirate->speed = normalSpeed_;
    Pirate->setDestination(target->position());
  }
  // An alarm or a noise raises run and so takes over from the quiet chase; GrabUpTrue holds the
  // chase back until play has started.
  if (CatchBandit && !bandit.empty() && !run && read(prefs(), key::GrabUpTrue) == 1) quietChase();
}

// `run` stays false on the quiet chase, so it runs every frame: from the second frame on the
// speed it keeps for later is RunningSpeed itself.
void PirateGuard::quietChase() {
  eng::SceneObject* chased = bandit.front().get();
  if (!chased || chased->pendingDestroy()) {
    // The bandit was caught and is gone (or going) while the mission reloads: the pirate stands
    // where it is.
    Pirate->resetPath();
    anim->setBool(animParam::run, false);
    return;
  }
  normalSpeed_ = Pirate->speed;
  Pirate->speed = RunningSpeed;
  Pirate->setDestination(chased->placement().position());
  anim->setBool(animParam::run, true);
}

void PirateGuard::Run(eng::Placement& chased) {
  anim->setBool(animParam::run, true);
  target = chased;
  stay = false;
  run = true;
  Arrr->setActive(true);
  // From here on CheckTheSound returns early, so a noise can't draw a pirate away from the alarm
  // chase.
  write(prefs(), key::canPersonRun, 1);
}

// An earlier noise doesn't block a later one: run may already be true, and the newest place simply
// replaces the target.
void PirateGuard::CheckTheSound(eng::Placement& targetPlaceSound) {
  if (read(prefs(), key::canPersonRun) != 0) return;
  target = targetPlaceSound;
  stay = false;
  run = true;
  anim->setBool(animParam::run, true);
}

void PirateGuard::zoneEnter(eng::Collider& other) {
  eng::SceneObject& touching = other.object();
  // Knocked out by a thrown object that is not a thing. The pirate goes at the end of the frame,
  // so the checks below still see this contact.
  if (has(touching, cls::objectscript) && !has(touching, cls::thingScript)) {
    call(touching, cls::objectscript, "Burst");
    stay = true;
    run = false;
    // The body is placed from the pirate's own position, then the pirate is marked for removal.
    instantiate(*PersonBody, placement().position());
    destroy(object());
    write(prefs(), key::money, read(prefs(), key::money) + kKnockOutPay);
  }
  // This check and the bandit check below are independent of the knockout above, so one contact
  // can pass more than one of them.
  if (touching.name() == names::Player) {
    target = MainPlayer->placement();
    PirateTransform->placement().lookAt(target->position());
    anim->setTrigger(animParam::punch);
    eng::required<MissionPlayer>(touching, "MainPlayerScript").EndOfTheGame();
    stay = true;
    run = false;
    scene().shared<MissionEnd>().lost = true;  // the body shows the end panel
  }
  if (auto* caught = touching.behaviour<EscapingBandit>()) {
    caught->BanditEnding();
    stay = true;
    run = false;
    scene().shared<MissionEnd>().lost = true;
    callLater("KillMain", kEndPanelAfter);
    // Clearing run only stops new destinations; the agent still holds the last one, so its speed
    // is zeroed too.
    Pirate->speed = 0;
  } else if (auto* ship = touching.behaviour<Ship>()) {
    ship->burst();
  }
  // Reaching the object with this name ends the running animation only; run and the agent's
  // destination are left as they are.
  if (touching.name() == names::PersonFirstPosition) anim->setBool(animParam::run, false);
}

void PirateGuard::KillMain() { EndCont->setActive(true); }

}  // namespace game
