/*
 * Queues its whole course at begin: burst swaps the intact part for debris and explosion and sets
 * `isBurst_`, fixedTick then grows the object, and deleteSelf ends it.
 */
#include "game/throwing/TimedBurst.h"

namespace game {

void TimedBurst::reflect(eng::ClassBuilder<TimedBurst>& c) {
  ENG_FIELD(c, ObjectForBurst).hint("the intact object, destroyed at the burst");
  ENG_FIELD(c, RubbishfromTheObject).hint("the debris, shown at the burst");
  ENG_FIELD(c, timeUntilBurst).hint("seconds from its begin to the burst");
  ENG_FIELD(c, plus).hint("growth of the local scale per physics step after the burst");
  ENG_FIELD(c, explosion).hint("template of the explosion");
  ENG_OP(c, burst);
  // Registered by hand because `delete` is a C++ keyword and cannot be the method's name.
  c.op("delete", &TimedBurst::deleteSelf);
}

void TimedBurst::begin() {
  callLater("burst", timeUntilBurst);
  callLater("delete", timeUntilBurst + 0.05f);
}

void TimedBurst::burst() {
  isBurst_ = true;
  destroy(*ObjectForBurst);
  instantiate(*explosion, placement().position());
  RubbishfromTheObject->setActive(true);
}

void TimedBurst::fixedTick() {
  if (!isBurst_) return;
  // The growth is added, not multiplied: with `plus` 1 a scale of 1 becomes 2, then 3.
  placement().setLocalScale(placement().localScale() + eng::Vec3{plus, plus, plus});
}

void TimedBurst::deleteSelf() { destroy(object()); }

}  // namespace game
