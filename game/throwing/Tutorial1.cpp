/*
 * Chooses the hints anew each tick from the stored tutorial number and from whether the first
 * barrel and the first enemy still exist.
 */
#include "game/throwing/Tutorial1.h"

#include "game/state/Keys.h"

namespace game {

void TutorialScript1::tick() {
  const float hint = read(prefs(), key::TutorialNum);
  // at() throws on an empty list, so both lists need an element 0.
  const bool barrel = static_cast<bool>(Barrel.at(0));
  const bool enemy = static_cast<bool>(Enemy.at(0));

  hand->setActive(hint == 0 && barrel);

  if (hint == 1 && enemy) EnemyIcon->setActive(true);
  else if (EnemyIcon) EnemyIcon->setActive(false);

  if (!barrel && !enemy && aim) aim->setActive(true);
  else if (aim) aim->setActive(false);
}

}  // namespace game
