/*
 * Sets both delays at begin, and IsBurst_ lets fixedTick swell the object only after the first.
 */
#include "game/throwing/Bursting.h"

namespace game {

void bursting::begin() {
  callLater("burst", timeUntilBurst);
  callLater("delete", timeUntilBurst + 0.05f);
}

void bursting::burst() {
  IsBurst_ = true;
  destroy(*ObjectForBurst);
  instantiate(*explosion, placement().position());
  RubbishfromTheObject->setActive(true);
}

void bursting::fixedTick() {
  if (!IsBurst_) return;
  // Added, not multiplied: with plus 1, a scale of 1 becomes 2, then 3.
  placement().setLocalScale(placement().localScale() + eng::Vec3{plus, plus, plus});
}

void bursting::deleteSelf() { destroy(object()); }

}  // namespace game
