/*
 * The stored hat is read just once, so a later change waits for another begin.
 */
#include "game/shop/WornHat.h"

#include "game/state/Keys.h"

namespace game {

void WornHat::reflect(eng::ClassBuilder<WornHat>& c) { bindHats(c, &WornHat::hats); }

void WornHat::begin() { showHat(hats, read(prefs(), key::clotheNum)); }

}  // namespace game
