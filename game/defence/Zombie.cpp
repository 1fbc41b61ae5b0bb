/*
 * Runs a zombie from release to death: it walks to its target, stands attacking in the zones its
 * kind lists, and dies by hits or fire. The delayed letsGo1 opens the walking, and period_ at 1
 * makes tick hold the agent and animator still from then on. Hits from thrown things and the
 * hero's blows meet in takeHit. Deaths and removal all go through countOff, which lowers the
 * stored count that the wave director watches.
 */
#include "game/defence/Zombie.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/core/Required.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/defence/BattleNames.h"
#include "game/state/CallByName.h"
#include "game/state/Keys.h"
#include "game/state/Settings.h"
#include "game/state/ThrowableNames.h"

namespace game {
namespace {

constexpr int kHitVibrationMs = 25;  // a zombie hit, by a thrown thing or the hero's blow

bool among(std::span<const std::string_view> list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void Zombie::reflect(eng::ClassBuilder<Zombie>& c, const ZombieKind&) {
  ENG_FIELD(c, health).hint("hits still needed");
  ENG_FIELD(c, blood).hint("the template of the blood copied at death");
  ENG_FIELD(c, Enemy).hint("the zombie's agent");
  ENG_FIELD(c, anim).hint("bools \"walk\" and \"attack\"");
  ENG_FIELD(c, player).hint("where it walks to");
  ENG_FIELD(c, speed).hint("the agent's speed at begin, given back on leaving a stop zone");
  ENG_FIELD(c, newForm).hint("the local scale of the corpse");
  ENG_FIELD(c, SizeMultiplicate).hint("the factor on the local scale per hit");
  ENG_FIELD(c, fire).hint("burning");
  ENG_FIELD(c, ZombiePar).hint("switched off by a death in fire");
  ENG_FIELD(c, startMoveIn).hint("seconds from the group's release to walking");
  ENG_FIELD(c, DieFromFire).hint("seconds from entering fire to death");
  ENG_OP(c, letsGo1);
  ENG_OP(c, deletezombie);
  ENG_OP(c, ZombieDie);
  ENG_OP(c, walk);
}

void Zombie::begin() {
  anim->setBool("walk", true);
  speed = Enemy->speed;
  callLater("letsGo1", startMoveIn);
}

void Zombie::fixedTick() {
  // Renewed on each fixed step, so the zombie follows a target that moves.
  if (letsGo_ == 1) Enemy->setDestination(player->position());
}

void Zombie::tick() {
  // Repeated every tick because leaving a stop zone still calls stance() with the walking speed,
  // which would set a corpse moving again.
  if (period_ != 1) return;
  Enemy->speed = 0;
  anim->setBool("walk", false);
  anim->setBool("attack", false);
}

void Zombie::contactEnter(eng::Collider& other) {
  eng::SceneObject& touching = other.object();
  if (!isThrowableCopy(touching.name())) return;
  if (!has(touching, cls::objectscript)) throw eng::MissingReference("objectscript");
  takeHit(&touching);
}

// Refuses a zombie that is finished or out of health and tells the caller whether the blow landed.
// The null passed on means there is no thrown thing to burst.
bool Zombie::takeBlow() {
  if (period_ == 1 || health <= 0) return false;
  takeHit(nullptr);
  return true;
}

void Zombie::takeHit(eng::SceneObject* thrown) {
  if (health > 0) {
    vibrate(*this, kHitVibrationMs);
    if (thrown) call(*thrown, cls::objectscript, "Burst");
    health -= 1;
    // The factor compounds: at 0.9, two hits leave 0.81 of the starting scale.
    placement().setLocalScale(placement().localScale() * SizeMultiplicate);
  }
  // Tested after the subtraction, so the hit that takes the last point also kills: with health 3,
  // the third hit does.
  if (health <= 0) dieByHit(thrown);
}

void Zombie::dieByHit(eng::SceneObject* thrown) {
  if (thrown) call(*thrown, cls::objectscript, "Burst");
  const eng::Vec3 at = placement().position();
  instantiate(*blood, {at.x, 1, at.z});
  placement().setLocalScale(newForm);
  Enemy->speed = 0;
  anim->setBool("walk", false);
  anim->setBool("attack", false);
  callLater("deletezombie", 3);
  period_ = 1;
  // Counted at death, not when the corpse goes three seconds later, so the next wave need not wait
  // for the removal.
  countOff();
}

void Zombie::countOff() {
  const float alive = read(prefs(), key::ZombieAlive);
  // The flag lets a zombie lower the count once, though a hit, fire and removal may each call
  // this. A count already at 0 is left alone and never goes negative.
  if (alive > 0 && check_ == 1) {
    write(prefs(), key::ZombieAlive, alive - 1);
    check_ = 0;
  }
}

void Zombie::stance(bool attacking, float agentSpeed) {
  anim->setBool("walk", !attacking);
  anim->setBool("attack", attacking);
  Enemy->speed = agentSpeed;
}

void Zombie::zoneEnter(eng::Collider& other) {
  const std::string& name = other.object().name();
  if (among(kind().stanceZones, name)) {
    stance(true, 0);
    log("hit");
  }
  if (name == names::fireCopy) {
    fire->play();
    // Leaving the fire does not cancel this call.
    callLater("ZombieDie", DieFromFire);
  }
}

void Zombie::zoneExit(eng::Collider& other) {
  if (among(kind().resumeZones, other.object().name())) stance(false, speed);
}

void Zombie::destroyed() {
  // A scene that is ending removes zombies nobody killed, and these must not lower the stored
  // count.
  if (!scene().ending()) countOff();
}

void Zombie::letsGo1() { letsGo_ = 1; }

void Zombie::deletezombie() { destroy(object()); }

void Zombie::ZombieDie() {
  countOff();
  for (int i = 0; i < kind().bloodInFire; ++i) instantiate(*blood, placement().position());
  ZombiePar->setActive(false);
}

void Zombie::walk() {
  stance(false, speed);
  period_ = 1;
}

}  // namespace game
