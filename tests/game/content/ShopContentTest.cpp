// The shop and the menu stage as scenes: every button scripts press carries its stable name and
// calls what it should; the marks of an offer lie over one another; the seven hats look different;
// nothing in the shop shows a price; the player figure, wherever it appears, is the chosen figure
// in the chosen hat with its gem in the shown figure's hand; outfits start hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Attach.h"
#include "engine/core/Scene.h"
#include "engine/media/SoundSource.h"
#include "engine/render/RenderParts.h"
#include "engine/ui/UiRect.h"
#include "game/shop/FigureCard.h"
#include "game/shop/GirlLook.h"
#include "game/shop/MenuPanels.h"
#include "game/shop/PlayerFigure.h"
#include "game/shop/RandomLook.h"
#include "game/shop/ShopButtonNames.h"
#include "game/shop/ToolOffer.h"
#include "game/shop/WornHat.h"
#include "support/GameWorld.h"

namespace {
namespace button = game::button;

// Gathers matches in the order the scene is walked, and returns an empty list when there are none.
// The pointers refer to the scene's own objects, so they must not outlive it.
std::vector<const eng::SceneObject*> named(const eng::Scene& scene, std::string_view name) {
  std::vector<const eng::SceneObject*> out;
  scene.forEachObject([&](const eng::SceneObject& o) {
    if (o.name() == name) out.push_back(&o);
  });
  return out;
}

// Compares whole path steps: the added slash lets "SkinsPage" match "SkinsPage/NextHat" but not
// "SkinsPage2/NextHat", nor the root itself. The root may be several steps deep, as in
// "Views/shopPanel".
bool under(const eng::SceneObject& o, std::string_view root) {
  const std::string path = o.path();
  return path.rfind(std::string(root) + "/", 0) == 0;
}

struct Pressed {
  std::string_view name;
  const char* within;  // the root object it lies under
  const char* cls;     // the behaviour its press calls, on the target
  const char* op;
};
void PrintTo(const Pressed& p, std::ostream* os) { *os << p.name; }

// Every object of that name is a button under its root whose one call reaches the operation of a
// behaviour the target has.
void expectButtons(const eng::Scene& scene, const Pressed& p) {
  const auto found = named(scene, p.name);
  // Without this check a missing button would pass, as the loop below would have nothing to go
  // through. A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_FALSE(found.empty()) << p.name;
  for (const eng::SceneObject* o : found) {
    EXPECT_TRUE(under(*o, p.within)) << o->path();
    const auto* b = o->part<eng::Button>();
    ASSERT_NE(b, nullptr) << o->path();
    // Exactly one call is wanted: none would make the index below invalid, and a second would give
    // the press another effect that goes unchecked.
    ASSERT_EQ(b->onClick.size(), 1u) << o->path();
    const eng::ButtonBinding& call = b->onClick[0];
    EXPECT_EQ(call.className, p.cls) << o->path();
    EXPECT_EQ(call.operation, p.op) << o->path();
    ASSERT_TRUE(call.target) << o->path();
    // The behaviour is looked up by the class name as text, so this ties the name in the binding
    // to something the target really carries.
    EXPECT_NE(call.target->behaviour(p.cls), nullptr) << o->path() << " calls an object without " << p.cls;
  }
}

// Each row becomes its own test, with the button's name as the suffix. GoogleTest needs those
// suffixes to be unique and made of letters, digits or underscores, so a new row must keep to
// that.
const Pressed kShopButtons[] = {
    {button::SkinsTab, "", "ThroughPagesShop", "skins"},
    {button::ToolsTab, "", "ThroughPagesShop", "tools"},
    {button::BackButton, "ShopCanvas", "shopScript", "back"},
    {button::BuyFire, "ToolsPage", "thingsChooseAndBuy", "Buy"},
    {button::SelectFire, "ToolsPage", "thingsChooseAndBuy", "Select"},
    {button::BuyBarrier, "ToolsPage", "thingsChooseAndBuy", "Buy"},
    {button::SelectBarrier, "ToolsPage", "thingsChooseAndBuy", "Select"},
    {button::BuyDecoy, "ToolsPage", "thingsChooseAndBuy", "Buy"},
    {button::SelectDecoy, "ToolsPage", "thingsChooseAndBuy", "Select"},
    {button::NextTool, "ToolsPage", "thingsToBuy", "Next"},
    {button::PrevTool, "ToolsPage", "thingsToBuy", "Prev"},
    {button::SelectBoy, "SkinsPage", "buychecker", "select"},
    {button::BuyGirl, "SkinsPage", "buychecker", "buy"},
    {button::SelectGirl, "SkinsPage", "buychecker", "select"},
    {button::NextGirl, "SkinsPage", "shopScript", "Next"},
    {button::PrevGirl, "SkinsPage", "shopScript", "Prev"},
    {button::BuyViola, "SkinsPage", "shopScript", "BuyViola"},
    {button::NextHat, "SkinsPage", "shopScript", "NextHat"},
    {button::PrevHat, "SkinsPage", "shopScript", "PrevHat"},
};

class ShopButton : public ::testing::TestWithParam<Pressed> {};

// Tabs take the branch of their own because they lie on both pages; the other buttons go through
// expectButtons and must also be the only object of their name.
TEST_P(ShopButton, CarriesItsNameAndCallsItsOperation) {
  test::GameWorld w;
  w.open("shop");
  // A copy, because the tab branch below writes to the row's root.
  Pressed p = GetParam();
  if (!*p.within) {
    // A tab is on both pages, each page with its own highlighted.
    EXPECT_EQ(named(w.scene(), p.name).size(), 2u);
    for (const char* page : {"SkinsPage", "ToolsPage"}) {
      p.within = page;
      const auto found = named(w.scene(), p.name);
      // With two objects in total and exactly one under each page, neither page can hold both
      // copies or lack one.
      EXPECT_EQ(std::count_if(found.begin(), found.end(), [&](const eng::SceneObject* o) { return under(*o, page); }), 1)
          << page;
    }
    p.within = "";
    for (const eng::SceneObject* o : named(w.scene(), p.name)) EXPECT_TRUE(under(*o, "SkinsPage") || under(*o, "ToolsPage"));
    const auto* b = named(w.scene(), p.name)[0]->part<eng::Button>();
    ASSERT_TRUE(b && b->onClick.size() == 1);
    EXPECT_EQ(b->onClick[0].operation, p.op);
    return;
  }
  expectButtons(w.scene(), p);
  // A press by name should have one possible receiver. expectButtons accepts several objects of a
  // name, so the count is checked separately here.
  EXPECT_EQ(named(w.scene(), p.name).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopButton, ::testing::ValuesIn(kShopButtons),
                         [](const ::testing::TestParamInfo<Pressed>& p) { return std::string(p.param.name); });

// The roots here reach down to the panel, so a button moved to another panel fails even when its
// call is still right. ShopButton has the wider root "Views" because it appears in more than one
// place.
const Pressed kMenuButtons[] = {
    {button::ToShop, "Views/earthstage", "menuScript", "toshop"},
    {button::BackToEarth, "Views/shopPanel", "menuScript", "backtoearth"},
    {button::SkillsOn, "Views/shopPanel", "menuScript", "skillsOn"},
    {button::SkillsOff, "Views/skillPanel", "menuScript", "skillsOff"},
    {button::WeaponsOn, "Views/shopPanel", "menuScript", "weaponsOn"},
    {button::WeaponsOff, "Views/weaponsPanel", "menuScript", "weaponsOff"},
    {button::ClothesOn, "Views/shopPanel", "menuScript", "clothesOn"},
    {button::ClothesOff, "Views/ClothesPanel", "menuScript", "clothesOff"},
    // The scene buttons the menu had before it became a stage.
    {"PlayButton", "Views/earthstage", "switcher", "backHome"},
    {"HouseButton", "Views/earthstage", "switcher", "Try"},
    {"MissionButton", "Views/earthstage", "MissionLoadingScreen", "OnFadeComplete"},
    {"DiningButton", "Views/earthstage", "switcher", "dining"},
    {"SchoolButton", "Views/earthstage", "switcher", "school"},
    {"ThirdButton", "Views/earthstage", "switcher", "third"},
    {"DeveloperButton", "Views/earthstage", "MenuForDevelop", "Back"},
    {"ShopButton", "Views", "switcher", "shop"},  // on the stage, and by the weapons and the clothes
};

class MenuButton : public ::testing::TestWithParam<Pressed> {};

// Unlike the shop's test, this one does not count the objects, since a name may be repeated on the
// menu; each object found must still pass the same checks.
TEST_P(MenuButton, CarriesItsNameAndCallsItsOperation) {
  test::GameWorld w;
  w.open("menu");
  expectButtons(w.scene(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuButton, ::testing::ValuesIn(kMenuButtons),
                         [](const ::testing::TestParamInfo<Pressed>& p) { return std::string(p.param.name); });

TEST(MenuStage, OpensOnTheStageInItsEverydayLight) {
  test::GameWorld w;
  w.open("menu");
  const auto* menu = w.object("Menu").behaviour<game::MenuPanels>();
  ASSERT_NE(menu, nullptr);
  // Pairs each field with its name, so the loop can look up the expected state by name and report
  // which field failed. The pointers lead into the menu behaviour, which the world keeps alive
  // through the test.
  const std::map<std::string, const eng::Ref<eng::SceneObject>*> fields = {
      {"earthstage", &menu->earthstage}, {"shop", &menu->shop},       {"shopPanel", &menu->shopPanel},
      {"DirLight", &menu->DirLight},     {"skillspotlight", &menu->skillspotlight}, {"skillPanel", &menu->skillPanel},
      {"weaponsPanel", &menu->weaponsPanel}, {"player", &menu->player}, {"table", &menu->table},
      {"weaponsLight", &menu->weaponsLight}, {"clothesPanel", &menu->clothesPanel}};
  // The other eight fields must start switched off. A field added to the map is expected to be
  // hidden unless its name is put here too.
  const std::set<std::string> shown = {"earthstage", "DirLight", "player"};
  std::set<const eng::SceneObject*> distinct;
  for (const auto& [name, ref] : fields) {
    ASSERT_TRUE(*ref) << name;
    distinct.insert(ref->get());
    EXPECT_EQ((*ref)->activeSelf(), shown.count(name) == 1) << name;
  }
  // Two fields wired to the same object would leave ten distinct objects for eleven fields.
  EXPECT_EQ(distinct.size(), fields.size());
  for (const auto* light : {&menu->DirLight, &menu->skillspotlight, &menu->weaponsLight})
    EXPECT_NE((*light)->part<eng::Light>(), nullptr);
  EXPECT_EQ(menu->skillspotlight->part<eng::Light>()->type, eng::LightType::Spot);
  EXPECT_NE(menu->player->behaviour<game::PlayerFigure>(), nullptr) << "the hero is the player figure";
}

// What a figure of meshes looks like: its renderers' meshes and colours, in order.
std::vector<std::string> look(const eng::SceneObject& o) {
  // The order of the renderers counts, and so do the three colour channels, but not alpha,
  // position or size. Hats that differ only in those would be taken as the same.
  std::vector<std::string> out;
  for (const auto* r : o.partsInChildren<eng::MeshRenderer>())
    out.push_back(r->mesh + " " + std::to_string(r->color.r) + std::to_string(r->color.g) + std::to_string(r->color.b));
  return out;
}

TEST(Hats, AreSevenAndEachLooksItsOwn) {
  test::GameWorld w;
  // Loads a scene holding nothing but the prefab, so the result does not depend on how a figure or
  // a shop page sets its hats.
  w.loadText(R"({"objects": [{"prefab": "hats"}]})");
  std::set<std::vector<std::string>> looks;
  for (int i = 1; i <= 7; ++i) {
    const eng::SceneObject& hat = w.object("Hats/hat" + std::to_string(i));
    EXPECT_EQ(hat.activeSelf(), i == 1) << "the first until the chosen one is put on";
    // Needed beside the count below: one hat with no renderers would give an empty list, which is
    // still different from the other six.
    EXPECT_FALSE(look(hat).empty());
    // The set keeps equal looks once, so two hats that look alike bring its size down to six.
    looks.insert(look(hat));
  }
  EXPECT_EQ(looks.size(), 7u);
}

// Goes over the labels and images without asking whether they are active, so a price on a hidden
// panel fails as well.
TEST(Shop, ShowsNoPrice) {
  test::GameWorld w;
  w.open("shop");
  w.scene().forEachObject([&](const eng::SceneObject& o) {
    if (const auto* text = o.part<eng::TextLabel>()) {
      std::string t = text->text;
      // Upper case lets one spelling of each word match them all. The lambda takes an unsigned
      // char because std::toupper is undefined for negative values, which bytes of non-English
      // text can be.
      std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::toupper(c); });
      // The words are found inside longer ones too: a label reading "Costume" would fail on
      // "COST".
      for (const char* word : {"$", "PRICE", "COST", "BUY", "PAY", "COIN"})
        EXPECT_EQ(t.find(word), std::string::npos) << o.path() << ": " << text->text;
    }
    if (const auto* image = o.part<eng::Image>()) {
      EXPECT_NE(image->shape, "coin") << o.path();
    }
  });
}

// The parent must be the same because anchors and offsets are measured from it; equal numbers
// under different parents would be different places. An object without a UiRect gives false.
bool sameRect(const eng::SceneObject& a, const eng::SceneObject& b) {
  const auto *ra = a.part<eng::UiRect>(), *rb = b.part<eng::UiRect>();
  return ra && rb && a.placement().parent() == b.placement().parent() && ra->anchorMin == rb->anchorMin &&
         ra->anchorMax == rb->anchorMax && ra->pivot == rb->pivot && ra->anchoredPosition == rb->anchoredPosition &&
         ra->sizeDelta == rb->sizeDelta;
}
// Drawn later: after it among the children of their parent.
bool drawnAfter(const eng::SceneObject& later, const eng::SceneObject& earlier) {
  // Both objects must be children of the same parent. One that is not would be found at the end of
  // the list and count as drawn later, so callers check sameRect as well.
  const auto& siblings = later.placement().parent()->children();
  const auto at = [&](const eng::SceneObject& o) { return std::find(siblings.begin(), siblings.end(), &o.placement()); };
  return at(later) > at(earlier);
}

// Walks the shop once for both tool offers and figure cards. An ASSERT inside the lambda ends the
// check of that one object, and the walk goes on to the next.
TEST(Shop, EachOffersMarksLieOverItsTakeButton) {
  test::GameWorld w;
  w.open("shop");
  std::set<std::string> keys;
  std::set<float> tools;
  int offers = 0;
  w.scene().forEachObject([&](const eng::SceneObject& o) {
    if (const auto* offer = o.behaviour<game::ToolOffer>()) {
      ++offers;
      keys.insert(offer->name);
      tools.insert(offer->thingNum);
      ASSERT_TRUE(offer->BuyBut && offer->SelectBut && offer->SelectedBut) << o.path();
      EXPECT_TRUE(sameRect(*offer->SelectBut, *offer->BuyBut)) << o.path();
      EXPECT_TRUE(sameRect(*offer->SelectedBut, *offer->BuyBut)) << o.path();
      // The two comparisons fix the whole order, Buy lowest, then Select, then Selected on top.
      EXPECT_TRUE(drawnAfter(*offer->SelectBut, *offer->BuyBut) && drawnAfter(*offer->SelectedBut, *offer->SelectBut));
      for (const auto* mark : {&offer->BuyBut, &offer->SelectBut, &offer->SelectedBut}) EXPECT_FALSE((*mark)->activeSelf());
    }
    if (const auto* card = o.behaviour<game::FigureCard>()) {
      ASSERT_TRUE(card->ButBuy && card->ButBought && card->selected) << o.path();
      EXPECT_TRUE(sameRect(*card->ButBought, *card->ButBuy)) << o.path();
      EXPECT_TRUE(sameRect(*card->selected, *card->ButBuy)) << o.path();
      EXPECT_TRUE(drawnAfter(*card->ButBought, *card->ButBuy) && drawnAfter(*card->selected, *card->ButBought));
      EXPECT_NE(o.part<eng::Button>(), nullptr) << "a tap on the card chooses its figure";
      std::set<const eng::SceneObject*> hats;
      for (const auto& hat : card->hats) hats.insert(hat.get());
      // Counts distinct objects, so a list of seven entries with one hat wired twice gives six and
      // fails.
      EXPECT_EQ(hats.size(), 7u) << o.path();
    }
  });
  // The totals show that the walk met the offers at all. Three offers with two sharing a key would
  // leave two keys, and the numbers must be exactly 1, 2 and 3.
  EXPECT_EQ(offers, 3);
  EXPECT_EQ(keys.size(), 3u);
  EXPECT_EQ(tools, (std::set<float>{1, 2, 3}));
  EXPECT_EQ(keys.count(""), 0u);
}

void expectDressed(const game::PlayerFigure& player);

// Where the player figure appears (in a battle, the hand's and the joystick's): the figure chosen in
// the shop, in its hat, with the gem in the shown figure's hand.
class ScenePlayerFigure : public ::testing::TestWithParam<const char*> {};

// A scene may hold several player figures, and each is checked. The list must not be empty, or a
// scene that lost its figure would pass.
TEST_P(ScenePlayerFigure, IsTheChosenFigureInTheChosenHat) {
  test::GameWorld w;
  w.open(GetParam());
  std::vector<const game::PlayerFigure*> figures;
  w.scene().forEachObject([&](const eng::SceneObject& o) {
    if (const auto* p = o.behaviour<game::PlayerFigure>()) figures.push_back(p);
  });
  ASSERT_FALSE(figures.empty());
  for (const game::PlayerFigure* figure : figures) expectDressed(*figure);
}

// Checks the wiring of both the boy and the girl, whichever is chosen, so a broken reference shows
// without having to choose that figure first.
void expectDressed(const game::PlayerFigure& player) {
  ASSERT_TRUE(player.boy && player.girl);
  for (const eng::SceneObject* figure : {player.boy.get(), player.girl.get()}) {
    const auto* hats = figure->behaviour<game::WornHat>();
    ASSERT_NE(hats, nullptr) << figure->path();
    std::set<const eng::SceneObject*> distinct;
    for (const auto& hat : hats->hats) {
      ASSERT_TRUE(hat) << figure->path();
      // The hat must lie under the figure that lists it; this catches a boy whose list points at
      // the girl's hats.
      EXPECT_TRUE(under(*hat, figure->path())) << hat->path();
      distinct.insert(hat.get());
    }
    EXPECT_EQ(distinct.size(), 7u);
  }
  const auto* looks = player.girl->behaviour<game::GirlLook>();
  ASSERT_NE(looks, nullptr);
  ASSERT_TRUE(looks->margo && looks->viola);
  const eng::Attach* hand = player.object().partInChildren<eng::Attach>();
  ASSERT_NE(hand, nullptr);
  // The order matters: target 0 lies on the boy, 1 on margo and 2 on viola. The size is asserted
  // first because the lines below index into the list.
  ASSERT_EQ(hand->targets.size(), 3u);
  EXPECT_TRUE(under(*hand->targets[0], player.boy->path()));
  EXPECT_TRUE(under(*hand->targets[1], looks->margo->path()));
  EXPECT_TRUE(under(*hand->targets[2], looks->viola->path()));
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenePlayerFigure,
                         ::testing::Values("FirstLocation", "SecondLocation", "cityDay", "cityNight", "GraveDay",
                                           "GraveNight", "menu"));

TEST(SceneOutfits, WaitHiddenWhereverAFigureWearsOne) {
  test::GameWorld w;
  w.open("menu");
  int outfits = 0;
  // Objects without a RandomLook are passed over, so outfits counts only the figures that were
  // really checked.
  auto check = [&](const eng::SceneObject& o) {
    const auto* look = o.behaviour<game::RandomLook>();
    if (!look) return;
    ++outfits;
    std::set<const eng::SceneObject*> parts;
    // Generic so that one lambda serves the three lists. A missing part leaves this lambda early,
    // which skips the rest of that list.
    auto hidden = [&](const auto& list) {
      for (const auto& part : list) {
        ASSERT_TRUE(part) << o.path();
        EXPECT_FALSE(part->activeSelf()) << part->path();
        parts.insert(part.get());
      }
    };
    hidden(look->clothesParts);
    hidden(look->glassesParts);
    hidden(look->headParts);
    // 23 distinct parts over the three lists. A part named in two lists would be kept once and
    // give 22.
    EXPECT_EQ(parts.size(), 6u + 5u + 12u) << o.path();
  };
  w.scene().forEachObject(check);
  // A lower bound, so more figures with outfits may join the menu without a change here.
  EXPECT_GE(outfits, 5) << "the crowd and the decoy on the weapons table";
}

}  // namespace
