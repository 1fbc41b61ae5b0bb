/*
 * Sorts what enters the player's zone by object name and gives blows, doors, markers and the
 * confetti marker a branch each. A fatal contact goes through caught or burnt, which share one
 * counter so that only the first takes effect, and then through endPanel. Two preferences link
 * this to the rest of the house: stopset, written here, halts the chase, and stopset2, read in
 * tick, tells of the skeleton's stun. begin and go clear the halt.
 */
#include "game/house/PlayerContacts.h"

#include <algorithm>

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/house/HouseNames.h"
#include "game/state/Keys.h"

namespace game {
namespace {
constexpr float kGoAfter = 6;  // seconds from wake to go
}  // namespace

void PlayerContacts::reflect(eng::ClassBuilder<PlayerContacts>& c) {
  ENG_FIELD(c, anim).hint("the player's animator");
  ENG_FIELD(c, gameplayer).hint("kept for the scene");
  ENG_FIELD(c, skeletonanim).hint("the skeleton's animator");
  ENG_FIELD(c, EndCont).hint("the end panel");
  ENG_FIELD(c, smoke);
  ENG_FIELD(c, stars).hint("copied at the player on the first marker");
  ENG_FIELD(c, blood).hint("copied at the player when struck; shown itself when burnt");
  ENG_FIELD(c, blade);
  ENG_FIELD(c, footsteps);
  ENG_FIELD(c, fall).hint("kept for the scene");
  ENG_FIELD(c, progressBar).hint("kept for the scene");
  ENG_FIELD(c, WinCont).hint("kept for the scene");
  ENG_FIELD(c, confetti);
  ENG_FIELD(c, dY).hint("degrees about y a doorController opens to");
  ENG_FIELD(c, adY).hint("degrees about y an AnotherdoorController opens to");
  ENG_FIELD(c, dY2).hint("degrees about y a doorController2 opens to");
  ENG_FIELD(c, adY2).hint("degrees about y an AnotherdoorController2 opens to");
  ENG_FIELD(c, nextLevel).hint("kept for the scene");
  ENG_OP(c, wake);
  ENG_OP(c, go);
}

void PlayerContacts::begin() {
  stopset_ = 0;
  write(prefs(), key::stopset, 0);
  // A scale of 1 is normal speed; one left altered would otherwise slow or stop the new run.
  clock().timeScale = 1;
}

// zoneEnter judges a blow by this copy, so it goes by the stun as it stood at the last tick.
void PlayerContacts::tick() { stopset2_ = read(prefs(), key::stopset2); }

// Holds what caught and burnt have in common. The blood is left to them, as one copies it and the
// other shows the object itself.
void PlayerContacts::endPanel() {
  EndCont->setActive(true);
  smoke->setActive(true);
  blade->play();
  footsteps->pause();
}

// The skeleton's or the ghost's blow.
void PlayerContacts::caught() {
  log("That it is!");
  hurt_ += 1;
  // The first blow raises the counter from 0 to 1 and passes. The second increment below leaves it
  // at 2, so the next contact makes it 3 and returns here. burnt counts on the same field, so a
  // burn after a blow does nothing more either.
  if (hurt_ != 1) return;
  write(prefs(), key::stopset, 1);
  skeletonanim->setTrigger(house::skeletonAnim::attack);
  hurt_ += 1;
  anim->setTrigger(house::playerAnim::axe);
  write(prefs(), key::stopset, 1);
  endPanel();
  instantiate(*blood, placement().position());
}

// The deadly "Zemo ".
void PlayerContacts::burnt() {
  log("That it is!");
  hurt_ += 1;
  if (hurt_ != 1) return;
  blood->setActive(true);
  stopset_ = 1;
  write(prefs(), key::stopset, 1);
  skeletonanim->setTrigger(house::skeletonAnim::attack);
  skeletonanim->setBool(house::skeletonAnim::walk, false);
  hurt_ += 1;
  anim->setTrigger(house::playerAnim::axe);
  endPanel();
}

void PlayerContacts::zoneEnter(eng::Collider& other) {
  eng::SceneObject& by = other.object();
  const std::string& name = by.name();
  // A stun also shields the player from the ghost, not just from the skeleton. The call to burnt
  // below has no such condition.
  if ((name == house::Ghost || name == house::Skeleton) && stopset2_ == 0) caught();

  // Picks the angle field that belongs to the door's name, or null when the object is not one of
  // the four doors. Pointing at the field means the value set for the scene is the one used.
  const float* angle = name == house::doorController           ? &dY
                       : name == house::AnotherdoorController  ? &adY
                       : name == house::doorController2        ? &dY2
                       : name == house::AnotherdoorController2 ? &adY2
                                                               : nullptr;
  // The rotation is set outright, not added to, so touching an open door again leaves it at the
  // same angle.
  if (angle) {
    log("That it is!");
    by.placement().setEulerAngles({0, *angle, 0});
  }

  if (name == house::Zemo) burnt();

  // A marker raises the record and never lowers it: a run that begins past a marker (or a kid
  // pushed back by the skeleton) meets an earlier one without losing the stage reached.
  if (const int n = house::checkerNumber(name)) {
    destroy(by);
    // With 4 stored, marker 2 gives max(2, 4) = 4 and marker 5 gives 5. The stored record is read
    // because checknum_ starts at 0 and knows only the markers met by this object.
    checknum_ = std::max(static_cast<float>(n), read(prefs(), key::checknum));
    write(prefs(), key::checknum, checknum_);
    if (n == 1) instantiate(*stars, placement().position());
  }

  if (name == house::conf) confetti->setActive(true);
}

void PlayerContacts::wake() {
  anim->setTrigger(house::playerAnim::wake);
  // wake leaves stopset as it is, so a halt in force lasts until go clears it 6 s later.
  callLater("go", kGoAfter);
}

void PlayerContacts::go() {
  anim->setTrigger(house::playerAnim::go);
  write(prefs(), key::stopset, 0);
}

}  // namespace game
