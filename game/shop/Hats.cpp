/*
 * Turns a stored number into a hat index and shows only that hat.
 */
#include "game/shop/Hats.h"

#include <cmath>

namespace game {

std::optional<std::size_t> hatIndex(float clotheNum) {
  // Negating the whole range test also turns NaN away before the cast.
  if (!(clotheNum >= 0 && clotheNum <= kLastHat) || std::floor(clotheNum) != clotheNum) return std::nullopt;
  return static_cast<std::size_t>(clotheNum);
}

void showHat(const HatSet& hats, float clotheNum) {
  const auto shown = hatIndex(clotheNum);
  if (!shown) return;
  for (std::size_t i = 0; i < kHats; ++i) hats[i]->setActive(i == *shown);
}

}  // namespace game
