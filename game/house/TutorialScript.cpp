/*
 * Steps through the lessons by switching scene objects on and off. The opening runs on timers up
 * to playertutor, which startend queues, so the first lesson comes 10 + 1 = 11 s after begin. From
 * there each lesson waits to be called from outside.
 */
#include "game/house/TutorialScript.h"

#include "game/state/Keys.h"

namespace game {

void TutorialScript::begin() {
  // All four delays count from begin, not from one another: itis follows greet by 3 - 1 = 2 s.
  callLater("greet", 1);
  callLater("itis", 3);
  callLater("letme", 6);
  callLater("startend", 10);
}

void TutorialScript::startend() {
  startt->setActive(false);
  basicss->setActive(true);
  callLater("playertutor", 1);
}

void TutorialScript::playertutor() {
  next1->setActive(true);
  player->setActive(true);
  abitplayer->setActive(true);
}

void TutorialScript::indictutor() {
  next2->setActive(true);
  indic->setActive(true);
  abitplayer->setActive(false);
  abitindic->setActive(true);
}

void TutorialScript::enemytutor() {
  next3->setActive(true);
  player->setActive(false);
  enemy->setActive(true);
  abitindic->setActive(false);
  abitenemy->setActive(true);
}

void TutorialScript::practice() {
  next4->setActive(true);
  oobject->setActive(true);
  abitenemy->setActive(false);
  abitobject->setActive(true);
}

void TutorialScript::interf() {
  next5->setActive(true);
  minimap->setActive(true);
  abitobject->setActive(false);
  abitminimap->setActive(true);
}

void TutorialScript::interfsun() {
  next6->setActive(true);
  sun->setActive(true);
  minimap->setActive(false);
  abitminimap->setActive(false);
  // done() answers from this field; the stored value outlasts the object.
  tutorialnum = 1;
  write(prefs(), key::tutorialnum, 1);
  abitsun->setActive(true);
}

}  // namespace game
