/*
 * Gives a figure a random outfit by drawing three indices and switching on the part at each. The
 * indices stay in the fields, so the outfit can be read afterwards. begin hides nothing, so it
 * relies on the parts being inactive beforehand.
 */
#include "game/shop/RandomLook.h"

#include <string>

#include "engine/core/Random.h"

namespace game {

void RandomLook::reflect(eng::ClassBuilder<RandomLook>& c) {
  ENG_FIELD(c, clothes).hint("drawn at begin, 0-5");
  ENG_FIELD(c, glasses).hint("drawn at begin, 0-4");
  ENG_FIELD(c, head).hint("drawn at begin, 0-10");
  for (std::size_t i = 0; i < kClothes; ++i) c.element("clothes" + std::to_string(i), &RandomLook::clothesParts, i);
  for (std::size_t i = 0; i < kGlasses; ++i) c.element("glasses" + std::to_string(i), &RandomLook::glassesParts, i);
  // Binds all twelve heads, "head0" to "head11", though begin draws from fewer.
  for (std::size_t i = 0; i < kHeads; ++i) c.element("head" + std::to_string(i), &RandomLook::headParts, i);
}

void RandomLook::begin() {
  // The upper bound is not drawn itself: 6 gives 0 to 5, which keeps the index inside the array.
  clothes = random().range(0, static_cast<int>(kClothes));
  glasses = random().range(0, static_cast<int>(kGlasses));
  head = random().range(0, static_cast<int>(kDrawnHeads));
  clothesParts.at(static_cast<std::size_t>(clothes))->setActive(true);
  glassesParts.at(static_cast<std::size_t>(glasses))->setActive(true);
  headParts.at(static_cast<std::size_t>(head))->setActive(true);
}

}  // namespace game
