/*
 * Does all its work in begin, as its object comes alive.
 */
#include "game/house/CourseComplete.h"

#include "game/state/Keys.h"

namespace game {

void courseComplete::begin() {
  skeleton->setActive(false);
  write(prefs(), key::checknum, 0);
}

}  // namespace game
