/*
 * Closes the course as it begins, switching the skeleton off and setting the stored stage back to
 * 0.
 */
#include "game/house/CourseComplete.h"

#include "game/state/Keys.h"

namespace game {

void CourseComplete::reflect(eng::ClassBuilder<CourseComplete>& c) {
  ENG_FIELD(c, skeleton).hint("switched off: the chase is over");
}

void CourseComplete::begin() {
  skeleton->setActive(false);
  write(prefs(), key::checknum, 0);
}

}  // namespace game
