/*
 * Drives the skeleton's animation and its reactions to contacts around one stored axe counter.
 * fixedTick copies the shared keys, runs the counter down and picks standing or walking;
 * contactEnter acts on the name of what was hit. Cleaning a graffiti adds to the same counter, so
 * the countdown also times the scrubbing. SkeletonSteering reads that counter too and holds the
 * agent still while it is above 0.
 */
#include "game/house/Skeleton.h"

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/house/HouseNames.h"
#include "game/state/CallByName.h"
#include "game/state/Keys.h"

namespace game {
namespace anim = house::skeletonAnim;

void Skeleton::reflect(eng::ClassBuilder<Skeleton>& c) {
  ENG_FIELD(c, skelanim);
  ENG_FIELD(c, blade).hint("the axe's sound");
  ENG_FIELD(c, axenum).hint("the last value of \"axenum1\"");
  ENG_FIELD(c, speedpoof).hint("the puff copied when it starts to rush");
  ENG_OP(c, speedBack);
  ENG_OP(c, Poof);
  ENG_OP(c, axe);
}

void Skeleton::begin() {
  axenum = 0;
  // Clears a count left in the store, which would otherwise keep the skeleton standing at the
  // start.
  write(prefs(), key::axenum1, 0);
}

void Skeleton::fixedTick() {
  // Copied before the early return below, so contactEnter sees a current stun value even while the
  // counter runs.
  stopset2_ = read(prefs(), key::stopset2);
  const float stopset = read(prefs(), key::stopset);
  axenum = read(prefs(), key::axenum1);
  if (axenum > 0) {
    axenum = axenum - kAxeStep;
    write(prefs(), key::axenum1, axenum);
    skelanim->setBool(anim::walk, false);
    return;
  }
  if (stopset != 1) {
    skelanim->setTrigger(anim::startwalk);
    skelanim->setBool(anim::walk, true);
  }
}

// Turns to the thing, chops it (a red one stops it and sends it rushing) and swings.
void Skeleton::chop(eng::SceneObject& thing, bool red) {
  placement().lookAt(thing.placement().position());
  call(thing, cls::objectscript, red ? "BurstRed" : "Burst");
  skelanim->setTrigger(anim::cut);
  blade->play();
}

void Skeleton::contactEnter(eng::Collider& other) {
  // angry_ holds until speedBack, so a second red hanger hit during the rush cannot schedule
  // another speedBack and puff.
  if (stopset2_ != 0 || angry_) return;
  eng::SceneObject& thing = other.object();
  const std::string& name = thing.name();
  const bool throwable = has(thing, cls::objectscript);
  if (house::among(house::chopped, name)) {
    log("Cube!");
    if (throwable) chop(thing, false);
  }
  if (name == house::hangerRed) {
    log("Cube!");
    if (throwable) {
      chop(thing, true);
      callLater("speedBack", kRedRush);
      callLater("Poof", kPoofAfter);
      angry_ = true;
    }
  }
  if (name == house::Table) {
    log("Usable");
    if (throwable) {
      call(thing, cls::objectscript, "Burst");
      skelanim->setTrigger(anim::cut);
      skelanim->setBool(anim::walk, true);
      blade->play();
    }
  }
  if (name == house::graffitiCopy && throwable) {
    log("Let's Clean");
    skelanim->setTrigger(anim::clean);
    call(thing, cls::objectscript, "GBurst");
    // It scrubs, standing, until the graffiti is gone.
    write(prefs(), key::axenum1, read(prefs(), key::axenum1) + kCleanHold / clock().fixedDeltaTime() * kAxeStep);
  }
}

void Skeleton::speedBack() {
  // OldSpeed is the normal speed that SkeletonSteering published when it began.
  write(prefs(), key::EnemySpeed, read(prefs(), key::OldSpeed));
  angry_ = false;
}

void Skeleton::Poof() { instantiate(*speedpoof, placement().position()); }

void Skeleton::axe() { skelanim->setTrigger(anim::attack); }

}  // namespace game
