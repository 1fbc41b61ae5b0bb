/*
 * Shows the boy for a saved "select" of 0 and the girl for 1, reread every frame; any other value
 * leaves both as they are.
 */
#include "game/shop/PlayerFigure.h"

#include "game/state/Keys.h"

namespace game {

void PlayerFigure::reflect(eng::ClassBuilder<PlayerFigure>& c) {
  ENG_FIELD(c, boy);
  ENG_FIELD(c, girl);
}

void PlayerFigure::tick() {
  select_ = read(prefs(), key::select);
  if (select_ == 0) {
    boy->setActive(true);
    girl->setActive(false);
  } else if (select_ == 1) {
    boy->setActive(false);
    girl->setActive(true);
  }
}

}  // namespace game
