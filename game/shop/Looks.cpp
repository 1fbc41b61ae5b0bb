/*
 * Switches figures' parts: personappear and GirlLook reread the saved choice every tick, while
 * clothesScript and createlook act once, in begin.
 */
#include "game/shop/Looks.h"

#include "engine/core/Random.h"
#include "game/state/Keys.h"

namespace game {

void personappear::tick() {
  // A value other than 0 or 1 leaves both figures as they were.
  select_ = read(prefs(), key::select);
  if (select_ == 0) {
    boy->setActive(true);
    girl->setActive(false);
  } else if (select_ == 1) {
    boy->setActive(false);
    girl->setActive(true);
  }
}

void GirlLook::tick() {
  const bool isViola = read(prefs(), key::GirlNum) == 1;
  margo->setActive(!isViola);
  viola->setActive(isViola);
}

void clothesScript::begin() { showHat(hats, read(prefs(), key::clotheNum)); }

void createlook::begin() {
  // The upper end is left out: six clothes give 0 to 5, each a valid index.
  clothes = random().range(0, static_cast<int>(kClothes));
  glasses = random().range(0, static_cast<int>(kGlasses));
  head = random().range(0, static_cast<int>(kDrawnHeads));
  clothesParts.at(static_cast<std::size_t>(clothes))->setActive(true);
  glassesParts.at(static_cast<std::size_t>(glasses))->setActive(true);
  headParts.at(static_cast<std::size_t>(head))->setActive(true);
}

}  // namespace game
