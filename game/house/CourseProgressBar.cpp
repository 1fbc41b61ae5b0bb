#include "game/house/CourseProgressBar.h"

#include "game/house/Stages.h"
#include "game/state/Keys.h"

namespace game {

void CourseProgressBar::reflect(eng::ClassBuilder<CourseProgressBar>& c) {
  ENG_FIELD(c, Bar);
  ENG_FIELD(c, num).hint("kept for the scene");
  ENG_FIELD(c, dist).hint("to the stage's target");
  ENG_FIELD(c, dist0).hint("the stage's reference length");
  ENG_FIELD(c, star).hint("shown from 95 % of the stage on");
}

void CourseProgressBar::fixedTick() {
  if (const house::Stage* stage = house::stageOf(read(prefs(), key::checknum))) {
    target_ = stage->target;
    dist0 = stage->length;
  }
  dist = eng::distance(placement().position(), target_);
  // Before any stage was known (a "checknum" the course does not have) the bar stays empty.
  const float share = dist0 > 0 ? (dist0 - dist) / dist0 : 0;
  Bar->fillAmount = share;
  star->setActive(share >= kStarShare);
}

}  // namespace game
