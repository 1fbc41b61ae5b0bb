/*
 * Draws a random age at the start and again on request, keeping the latest for readers.
 */
#include "game/proto/AgeRoller.h"

#include <string>

#include "engine/core/Random.h"

namespace game {

void AgeRoller::reflect(eng::ClassBuilder<AgeRoller>& c) { ENG_OP(c, vivod); }

// The upper bound is exclusive, hence the + 1: range(1, 100) yields 1 to 99.
int AgeRoller::draw() { return random().range(kYoungest, kOldest + 1); }

void AgeRoller::begin() {
  age_ = draw();
  log(std::to_string(age_));
}

int AgeRoller::vivod() {
  age_ = draw();
  return age_;
}

}  // namespace game
