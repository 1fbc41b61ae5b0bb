/*
 * Gives the registry string names for the shop's classes, members and methods. registerShop adds
 * two classes itself, then hands the same registry to four groups. Where names follow a number,
 * the builder that add returns is kept in a variable, so that a loop or bindHats can go on adding
 * to the same class. The numbering differs: hats start at hat1, outfit parts at 0.
 */
#include "game/shop/Register.h"

#include <string>

#include "engine/content/Registry.h"
#include "game/shop/Hats.h"
#include "game/shop/Looks.h"
#include "game/shop/MenuPanels.h"
#include "game/shop/SkinShop.h"
#include "game/shop/ThingButtonAppear.h"
#include "game/shop/ToolPlacer.h"
#include "game/shop/ToolShop.h"

namespace game {
namespace {

void registerToolShop(eng::Registry& r) {
  // thingNum counts tools from 1, while select in thingsToBuy counts views from 0. name has to
  // differ between tools, since it is the key of the owned flag: two tools with one key would
  // share it.
  r.add<thingsChooseAndBuy>("thingsChooseAndBuy")
      .field("name", &thingsChooseAndBuy::name)
      .hint("the key of this tool's owned flag")
      .field("BuythingNum", &thingsChooseAndBuy::BuythingNum)
      .field("ChooseToolNum", &thingsChooseAndBuy::ChooseToolNum)
      .field("thingNum", &thingsChooseAndBuy::thingNum)
      .hint("the tool: 1 fire, 2 barrier, 3 decoy")
      .field("BuyBut", &thingsChooseAndBuy::BuyBut)
      .field("SelectBut", &thingsChooseAndBuy::SelectBut)
      .field("SelectedBut", &thingsChooseAndBuy::SelectedBut)
      .op("Buy", &thingsChooseAndBuy::Buy)
      .op("Select", &thingsChooseAndBuy::Select);
  r.add<thingsToBuy>("thingsToBuy")
      .field("toolName", &thingsToBuy::toolName)
      .field("tool1", &thingsToBuy::tool1)
      .field("tool2", &thingsToBuy::tool2)
      .field("select", &thingsToBuy::select)
      .hint("0 shows tool1, 1 shows tool2")
      .op("Next", &thingsToBuy::Next)
      .op("Prev", &thingsToBuy::Prev);
  r.add<ThroughPagesShop>("ThroughPagesShop")
      .field("SkinsPage", &ThroughPagesShop::SkinsPage)
      .field("ToolsPage", &ThroughPagesShop::ToolsPage)
      .op("skins", &ThroughPagesShop::skins)
      .op("tools", &ThroughPagesShop::tools);
}

void registerSkinShop(eng::Registry& r) {
  // GirlNum uses the numbers GirlLook tests in the levels, where 1 shows viola and anything else
  // margo, so the two have to agree.
  r.add<shopScript>("shopScript")
      .field("GirlNum", &shopScript::GirlNum)
      .hint("the girl shown: 0 margo, 1 viola")
      .field("margo", &shopScript::margo)
      .field("viola", &shopScript::viola)
      .field("margoChar", &shopScript::margoChar)
      .field("violaChar", &shopScript::violaChar)
      .op("Next", &shopScript::Next)
      .op("Prev", &shopScript::Prev)
      .op("NextHat", &shopScript::NextHat)
      .op("PrevHat", &shopScript::PrevHat)
      .op("BuyViola", &shopScript::BuyViola)
      .op("back", &shopScript::back)
      .op("GN0", &shopScript::GN0)
      .op("GN1", &shopScript::GN1)
      .op("H0", &shopScript::H0)
      .op("H6", &shopScript::H6)
      .op("Hplus", &shopScript::Hplus)
      .op("Hminus", &shopScript::Hminus);
  auto item = r.add<buychecker>("buychecker");
  item.field("name", &buychecker::name)
      .hint("the key of this figure's owned flag")
      .field("ButBuy", &buychecker::ButBuy)
      .field("ButBought", &buychecker::ButBought)
      .field("selected", &buychecker::selected)
      .field("selectNumber", &buychecker::selectNumber)
      .hint("the \"select\" this figure stands for: 0 boy, 1 girl");
  // Takes the pointer to the whole array and binds it index by index: "hat3" goes to index 2 and
  // is shown for "clotheNum" 2.
  bindHats(item, &buychecker::hats);
  item.op("buy", &buychecker::buy).op("select", &buychecker::select);
}

void registerLooks(eng::Registry& r) {
  // tick uses both references without testing them, so boy and girl both have to be bound; the
  // same holds for margo and viola.
  r.add<personappear>("personappear").field("boy", &personappear::boy).field("girl", &personappear::girl);
  r.add<GirlLook>("GirlLook").field("margo", &GirlLook::margo).field("viola", &GirlLook::viola);
  auto clothes = r.add<clothesScript>("clothesScript");
  bindHats(clothes, &clothesScript::hats);
  auto look = r.add<createlook>("createlook");
  // begin overwrites these three, so a value set beforehand is lost; afterwards they tell which
  // parts were drawn.
  look.field("clothes", &createlook::clothes)
      .hint("drawn at begin, 0-5")
      .field("glasses", &createlook::glasses)
      .hint("drawn at begin, 0-4")
      .field("head", &createlook::head)
      .hint("drawn at begin, 0-10");
  // Six clothes run from "clothes0" to "clothes5"; "clothes" with no number is the drawn index,
  // not a part.
  for (std::size_t i = 0; i < createlook::kClothes; ++i) look.element("clothes" + std::to_string(i), &createlook::clothesParts, i);
  for (std::size_t i = 0; i < createlook::kGlasses; ++i) look.element("glasses" + std::to_string(i), &createlook::glassesParts, i);
  // Runs to kHeads rather than kDrawnHeads, so "head11" is bound as well although the draw stops
  // at 10.
  for (std::size_t i = 0; i < createlook::kHeads; ++i) look.element("head" + std::to_string(i), &createlook::headParts, i);
}

void registerMenuPanels(eng::Registry& r) {
  // The operations use these references with no test for an unset one, so all eleven have to be
  // filled.
  r.add<menuScript>("menuScript")
      .field("earthstage", &menuScript::earthstage)
      .field("shop", &menuScript::shop)
      .field("shopPanel", &menuScript::shopPanel)
      .field("DirLight", &menuScript::DirLight)
      .field("skillspotlight", &menuScript::skillspotlight)
      .field("skillPanel", &menuScript::skillPanel)
      .field("weaponsPanel", &menuScript::weaponsPanel)
      .field("player", &menuScript::player)
      .field("table", &menuScript::table)
      .field("weaponsLight", &menuScript::weaponsLight)
      .field("clothesPanel", &menuScript::clothesPanel)
      .op("backtoearth", &menuScript::backtoearth)
      .op("toshop", &menuScript::toshop)
      .op("skillsOn", &menuScript::skillsOn)
      .op("skillsOff", &menuScript::skillsOff)
      .op("weaponsOn", &menuScript::weaponsOn)
      .op("weaponsOff", &menuScript::weaponsOff)
      .op("clothesOn", &menuScript::clothesOn)
      .op("clothesOff", &menuScript::clothesOff);
}

}  // namespace

// The groups pass nothing to each other, and each class is added in just one place.
void registerShop(eng::Registry& r) {
  r.add<thingButtonAppear>("thingButtonAppear")
      .field("fireBut", &thingButtonAppear::fireBut)
      .field("barrierBut", &thingButtonAppear::barrierBut)
      .field("whitemanBut", &thingButtonAppear::whitemanBut)
      .field("toolsPanel", &thingButtonAppear::toolsPanel);
  r.add<ToolPlacer>("ToolPlacer")
      .field("tool", &ToolPlacer::tool)
      .field("armedMark", &ToolPlacer::armedMark)
      .field("dimmedColor", &ToolPlacer::dimmedColor)
      .op("Choose", &ToolPlacer::Choose);
  registerToolShop(r);
  registerSkinShop(r);
  registerLooks(r);
  registerMenuPanels(r);
}

}  // namespace game
