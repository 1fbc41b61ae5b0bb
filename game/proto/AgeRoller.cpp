/*
 * Draws random ages and prints the latest.
 */
#include "game/proto/AgeRoller.h"

#include "engine/core/Random.h"

namespace game {

// The upper bound is exclusive, so 99 + 1 = 100 lets 99 come up.
int ageRoller::draw() { return random().range(kYoungest, kOldest + 1); }

void ageRoller::begin() {
  age = draw();
  log(std::to_string(age));
}

int ageRoller::vivod() {
  age = draw();
  return age;
}

// Age 0 means nothing is drawn yet.
void ageBoard::tick() { text->text = caption + (roller->currentAge() > 0 ? std::to_string(roller->currentAge()) : "?"); }

}  // namespace game
