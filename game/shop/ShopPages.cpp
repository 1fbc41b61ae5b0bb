/*
 * Flips between two pages by setting both on each call, so repeating a call changes nothing and no
 * current page is stored.
 */
#include "game/shop/ShopPages.h"

namespace game {

void ShopPages::reflect(eng::ClassBuilder<ShopPages>& c) {
  ENG_FIELD(c, SkinsPage);
  ENG_FIELD(c, ToolsPage);
  ENG_OP(c, skins);
  ENG_OP(c, tools);
}

void ShopPages::skins() {
  SkinsPage->setActive(true);
  ToolsPage->setActive(false);
}

void ShopPages::tools() {
  SkinsPage->setActive(false);
  ToolsPage->setActive(true);
}

}  // namespace game
