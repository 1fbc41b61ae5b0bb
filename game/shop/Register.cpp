/*
 * Ties the shop's behaviours to the strings the registry knows them by. A new behaviour needs its
 * header included above and a line in registerShop, since nothing here finds classes by itself.
 */
#include "game/shop/Register.h"

#include "engine/content/Registry.h"
#include "game/shop/FigureCard.h"
#include "game/shop/GirlLook.h"
#include "game/shop/MenuPanels.h"
#include "game/shop/PlayerFigure.h"
#include "game/shop/RandomLook.h"
#include "game/shop/ShopPages.h"
#include "game/shop/SkinBrowser.h"
#include "game/shop/ToolBrowser.h"
#include "game/shop/ToolButtons.h"
#include "game/shop/ToolOffer.h"
#include "game/shop/ToolPlacer.h"
#include "game/shop/WornHat.h"

namespace game {

void registerShop(eng::Registry& r) {
  r.add<ToolButtons>("thingButtonAppear");
  r.add<ToolPlacer>("ToolPlacer");
  // These two strings are easily mixed up: "thingsChooseAndBuy" is ToolOffer, "thingsToBuy" is
  // ToolBrowser.
  r.add<ToolOffer>("thingsChooseAndBuy");
  r.add<ToolBrowser>("thingsToBuy");
  r.add<ShopPages>("ThroughPagesShop");
  r.add<SkinBrowser>("shopScript");
  r.add<FigureCard>("buychecker");
  r.add<PlayerFigure>("personappear");
  r.add<GirlLook>("GirlLook");
  r.add<WornHat>("clothesScript");
  r.add<RandomLook>("createlook");
  r.add<MenuPanels>("menuScript");
}

}  // namespace game
