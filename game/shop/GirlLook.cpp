/*
 * Rereads the saved "GirlNum" every frame and shows one figure of the two; any value but 1 gives
 * margo.
 */
#include "game/shop/GirlLook.h"

#include "game/state/Keys.h"

namespace game {

void GirlLook::reflect(eng::ClassBuilder<GirlLook>& c) {
  ENG_FIELD(c, margo);
  ENG_FIELD(c, viola);
}

void GirlLook::tick() {
  const bool isViola = read(prefs(), key::GirlNum) == 1;
  margo->setActive(!isViola);
  viola->setActive(isViola);
}

}  // namespace game
