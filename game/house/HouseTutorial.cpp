/*
 * Plays a fixed sequence by switching scene objects on and off. The opening runs on timers: begin
 * queues its steps and startend queues the first lesson. From there no step calls the next, and
 * each later lesson waits for its op to be called from outside. A lesson shows its own objects and
 * hides the words of the one before, so the order of calls matters. The last lesson also records
 * in the preferences that the tutorial was reached to its end.
 */
#include "game/house/HouseTutorial.h"

#include "game/state/Keys.h"

namespace game {

void HouseTutorial::reflect(eng::ClassBuilder<HouseTutorial>& c) {
  ENG_FIELD(c, greetext).hint("the first opening line");
  ENG_FIELD(c, ittext).hint("the second opening line");
  ENG_FIELD(c, lettext).hint("the third opening line");
  ENG_FIELD(c, startt).hint("the opening");
  ENG_FIELD(c, basicss).hint("the lessons");
  ENG_FIELD(c, player).hint("what the player's lesson presents");
  ENG_FIELD(c, enemy).hint("what the enemy's lesson presents");
  ENG_FIELD(c, minimap).hint("what the interface's lesson presents");
  ENG_FIELD(c, sun).hint("what the light's lesson presents");
  ENG_FIELD(c, oobject).hint("what the practice presents");
  ENG_FIELD(c, abitplayer).hint("the player's lesson's words");
  ENG_FIELD(c, abitindic).hint("the target arrow's lesson's words");
  ENG_FIELD(c, abitenemy).hint("the enemy's lesson's words");
  ENG_FIELD(c, abitobject).hint("the practice's words");
  ENG_FIELD(c, abitminimap).hint("the interface's lesson's words");
  ENG_FIELD(c, abitsun).hint("the light's lesson's words");
  ENG_FIELD(c, indic).hint("the target arrow");
  ENG_FIELD(c, next1).hint("the player's lesson's control");
  ENG_FIELD(c, next2).hint("the target arrow's lesson's control");
  ENG_FIELD(c, next3).hint("the enemy's lesson's control");
  ENG_FIELD(c, next4).hint("the practice's control");
  ENG_FIELD(c, next5).hint("the interface's lesson's control");
  ENG_FIELD(c, next6).hint("the light's lesson's control");
  // The ops are listed under the same names that begin and startend pass to callLater as strings.
  // Renaming a method means changing both, since the compiler does not check the strings.
  ENG_OP(c, greet);
  ENG_OP(c, itis);
  ENG_OP(c, letme);
  ENG_OP(c, startend);
  ENG_OP(c, playertutor);
  ENG_OP(c, indictutor);
  ENG_OP(c, enemytutor);
  ENG_OP(c, practice);
  ENG_OP(c, interf);
  ENG_OP(c, interfsun);
}

void HouseTutorial::begin() {
  // The four delays all count from this call, not from one another, so 10 - 6 = 4 s pass between
  // the third line and startend.
  callLater("greet", 1);
  callLater("itis", 3);
  callLater("letme", 6);
  callLater("startend", 10);
}

void HouseTutorial::startend() {
  startt->setActive(false);
  basicss->setActive(true);
  callLater("playertutor", 1);
}

void HouseTutorial::playertutor() {
  next1->setActive(true);
  player->setActive(true);
  abitplayer->setActive(true);
}

void HouseTutorial::indictutor() {
  next2->setActive(true);
  indic->setActive(true);
  // Only the words change here. player stays shown through this lesson until enemytutor hides it.
  abitplayer->setActive(false);
  abitindic->setActive(true);
}

void HouseTutorial::enemytutor() {
  next3->setActive(true);
  player->setActive(false);
  enemy->setActive(true);
  abitindic->setActive(false);
  abitenemy->setActive(true);
}

void HouseTutorial::practice() {
  next4->setActive(true);
  oobject->setActive(true);
  abitenemy->setActive(false);
  abitobject->setActive(true);
}

void HouseTutorial::interf() {
  next5->setActive(true);
  minimap->setActive(true);
  abitobject->setActive(false);
  abitminimap->setActive(true);
}

void HouseTutorial::interfsun() {
  next6->setActive(true);
  sun->setActive(true);
  minimap->setActive(false);
  abitminimap->setActive(false);
  // done() answers from this member, which starts at 0 and is not loaded from the preferences
  // here, so it turns true only after this step has run on this object. The stored key carries the
  // same mark to other code.
  tutorialnum_ = 1;
  write(prefs(), key::tutorialnum, 1);
  abitsun->setActive(true);
}

}  // namespace game
