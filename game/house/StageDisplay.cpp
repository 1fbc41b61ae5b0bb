#include "game/house/StageDisplay.h"

#include <string>

#include "game/house/HouseNames.h"
#include "game/house/Stages.h"
#include "game/state/Keys.h"

namespace game {

void StageDisplay::reflect(eng::ClassBuilder<StageDisplay>& c) {
  ENG_FIELD(c, Level).hint("the stage's title");
  for (std::size_t i = 0; i < house::checkers.size(); ++i)
    c.element(house::checkers[i], &StageDisplay::checkers, i).hint("hidden as the run begins if it was passed last");
  ENG_FIELD(c, room1).hint("kept for the scene");
  ENG_FIELD(c, room2).hint("kept for the scene");
  ENG_FIELD(c, room3).hint("kept for the scene");
}

void StageDisplay::begin() {
  checknum_ = read(prefs(), key::checknum);
  for (std::size_t i = 0; i < checkers.size(); ++i)
    if (checknum_ == static_cast<float>(i + 1)) checkers[i]->setActive(false);
}

// The title follows the record up and never back: the house done puts the record back to the
// first stage for the next run, while this one ends at the stage it reached.
void StageDisplay::tick() {
  checknum_ = read(prefs(), key::checknum);
  const house::Stage* stage = house::stageOf(checknum_);
  if (!stage || (titled_ && stage < titled_)) return;
  titled_ = stage;
  Level->text = std::string(stage->title);
}

}  // namespace game
