/*
 * Chooses the visible hints afresh each frame from the stored tutorial number and from whether the
 * first barrel and enemy still exist.
 */
#include "game/throwing/BattleTutorial.h"

#include "game/state/Keys.h"

namespace game {

void BattleTutorial::reflect(eng::ClassBuilder<BattleTutorial>& c) {
  ENG_FIELD(c, Barrel).hint("element 0: the first barrel to grab");
  ENG_FIELD(c, hand).hint("the hand hint, shown until the first grab");
  ENG_FIELD(c, Enemy).hint("element 0: the first enemy");
  ENG_FIELD(c, EnemyIcon).hint("shown over the first enemy after the first grab, while it lives");
  ENG_FIELD(c, aim).hint("the aim hint, shown once the first barrel and the first enemy are gone");
}

void BattleTutorial::tick() {
  const float hint = read(prefs(), key::TutorialNum);
  // at(0) throws on an empty list, so the scene must fill element 0 of both lists.
  const bool barrel = static_cast<bool>(Barrel.at(0));
  const bool enemy = static_cast<bool>(Enemy.at(0));

  hand->setActive(hint == 0 && barrel);

  if (hint == 1 && enemy) EnemyIcon->setActive(true);
  else if (EnemyIcon) EnemyIcon->setActive(false);

  // This hint ignores the stored number: both objects being gone is enough.
  if (!barrel && !enemy && aim) aim->setActive(true);
  else if (aim) aim->setActive(false);
}

}  // namespace game
