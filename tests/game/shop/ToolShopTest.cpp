// The shop's tools page: each tool's offer (take it for good, choose one owned tool), the page's
// two-view browser and the flip between the shop's pages.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Scene.h"
#include "game/shop/ShopPages.h"
#include "game/shop/ToolBrowser.h"
#include "game/shop/ToolOffer.h"
#include "support/GameWorld.h"

namespace {

// Three offers as the shop lays them out: take button, choose button and chosen mark, all hidden
// until the offer shows what fits.
const char* const kToolsPage = R"({"objects": [
  {"name": "Fire", "behaviours": [{"class": "thingsChooseAndBuy", "name": "FireBought", "thingNum": 1,
     "BuyBut": "Fire/Take", "SelectBut": "Fire/Choose", "SelectedBut": "Fire/Chosen"}],
   "children": [{"name": "Take", "active": false}, {"name": "Choose", "active": false}, {"name": "Chosen", "active": false}]},
  {"name": "Barrier", "behaviours": [{"class": "thingsChooseAndBuy", "name": "BarrierBought", "thingNum": 2,
     "BuyBut": "Barrier/Take", "SelectBut": "Barrier/Choose", "SelectedBut": "Barrier/Chosen"}],
   "children": [{"name": "Take", "active": false}, {"name": "Choose", "active": false}, {"name": "Chosen", "active": false}]},
  {"name": "Decoy", "behaviours": [{"class": "thingsChooseAndBuy", "name": "DecoyBought", "thingNum": 3,
     "BuyBut": "Decoy/Take", "SelectBut": "Decoy/Choose", "SelectedBut": "Decoy/Chosen"}],
   "children": [{"name": "Take", "active": false}, {"name": "Choose", "active": false}, {"name": "Chosen", "active": false}]},
  {"name": "Browser", "behaviours": [{"class": "thingsToBuy", "toolName": "tips", "tool1": "Browser/One", "tool2": "Browser/Two"}],
   "children": [{"name": "One", "active": false}, {"name": "Two", "active": false}]},
  {"name": "Pages", "behaviours": [{"class": "ThroughPagesShop", "SkinsPage": "Skins", "ToolsPage": "Tools"}]},
  {"name": "Skins"},
  {"name": "Tools", "active": false}
]})";

// Every float key of the save and its value.
std::map<std::string, float> floats(const eng::PrefStore& prefs) {
  std::map<std::string, float> out;
  for (const auto& [key, v] : prefs.all())
    if (const float* f = std::get_if<float>(&v.value)) out[key] = *f;
  return out;
}

const char* const kOffers[] = {"Fire", "Barrier", "Decoy"};

class ToolsPage : public ::testing::Test {
 protected:
  test::GameWorld w;
  // The page is loaded on prefs that no test has touched yet, and the one frame lets the offers
  // and the browser show their first state before the test body starts.
  void SetUp() override {
    w.loadText(kToolsPage);
    w.frame();
  }
  // The object is looked up at each call, so the reference is right even after a test loads the
  // page again; one kept from before the load would not be.
  game::ToolOffer& offer(const std::string& name) { return *w.object(name).behaviour<game::ToolOffer>(); }
  bool shown(const std::string& path) { return w.object(path).activeSelf(); }
  // Which of an offer's three marks show: take, choose, chosen.
  std::vector<bool> marks(const std::string& name) {
    // The marks are read separately because they can overlap: a tool taken during this visit shows
    // both take and choose.
    return {shown(name + "/Take"), shown(name + "/Choose"), shown(name + "/Chosen")};
  }
};

TEST_F(ToolsPage, ANewGameOffersEveryToolToTakeAndNothingChosen) {
  for (const char* name : kOffers) EXPECT_EQ(marks(name), (std::vector<bool>{true, false, false})) << name;
  EXPECT_EQ(w.prefs->getFloat("ChooseToolNum"), 0);
}

TEST_F(ToolsPage, ATakenToolCanBeChosenAndTheMarkFollowsTheChoiceInTheNextFrame) {
  // Buy and Select write their keys at once, while the marks wait for a frame. That is why the
  // keys are checked before `w.frame()` and the marks after it.
  offer("Barrier").Buy();
  EXPECT_EQ(w.prefs->getFloat("BarrierBought"), 1);
  w.frame();
  EXPECT_EQ(marks("Barrier"), (std::vector<bool>{true, true, false})) << "the choose button lies over the take button";
  offer("Barrier").Select();
  EXPECT_EQ(w.prefs->getFloat("ChooseToolNum"), 2);
  w.frame();
  EXPECT_EQ(marks("Barrier"), (std::vector<bool>{true, false, true}));

  offer("Fire").Buy();
  offer("Fire").Select();
  // The stored choice is already Fire's 1 here, but Barrier still shows the chosen mark it got in
  // the last frame.
  EXPECT_EQ(marks("Barrier"), (std::vector<bool>{true, false, true})) << "not before the next frame";
  w.frame();
  EXPECT_EQ(w.prefs->getFloat("ChooseToolNum"), 1);
  EXPECT_EQ(marks("Fire"), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(marks("Barrier"), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(marks("Decoy"), (std::vector<bool>{true, false, false})) << "never taken";
  // Barrier's own `thingNum` is 2, so a choice of 1 leaves it owned but not chosen.
  EXPECT_EQ(offer("Barrier").ChooseToolNum, 1);
  EXPECT_EQ(offer("Barrier").BuythingNum, 1);
}

TEST_F(ToolsPage, TakingAToolTwiceChangesNothingElseAndCostsNothing) {
  w.prefs->setFloat("money", 40);
  offer("Decoy").Buy();
  w.frame();
  // The snapshot is taken after the first purchase and a frame, so any difference later comes from
  // the second purchase.
  const auto once = floats(*w.prefs);
  offer("Decoy").Buy();
  w.frame();
  EXPECT_EQ(floats(*w.prefs), once);
  // `floats` skips values of other types, so equal sizes also show that the store holds nothing
  // but floats.
  EXPECT_EQ(w.prefs->all().size(), once.size());
  EXPECT_EQ(w.prefs->getFloat("money"), 40);
  EXPECT_EQ(marks("Decoy"), (std::vector<bool>{true, true, false}));
}

TEST_F(ToolsPage, AChoiceSurvivesTheNextVisit) {
  offer("Decoy").Buy();
  offer("Decoy").Select();
  w.frame();
  // Loading again builds the page anew with all marks hidden, while the prefs stay with the world.
  // Decoy's take button therefore stays hidden now, though it remained visible in the visit that
  // bought the tool.
  w.loadText(kToolsPage);
  w.frame();
  EXPECT_EQ(marks("Decoy"), (std::vector<bool>{false, false, true})) << "an owned tool's take button never shows";
  EXPECT_EQ(marks("Fire"), (std::vector<bool>{true, false, false}));
}

// The browser's views after a run of presses from the first view.
struct Flips {
  const char* presses;  // N for Next, P for Prev
  float select;
};
// The quotes keep the empty run of presses visible in a failure message.
void PrintTo(const Flips& f, std::ostream* os) { *os << '"' << f.presses << '"'; }

class Browser : public ToolsPage, public ::testing::WithParamInterface<Flips> {};

TEST_P(Browser, AlternatesItsTwoViews) {
  auto& browser = *w.object("Browser").behaviour<game::ToolBrowser>();
  // Both views are hidden in the page's data, so the first one is on because the browser has shown
  // it during the frame in SetUp.
  EXPECT_TRUE(shown("Browser/One"));
  EXPECT_FALSE(shown("Browser/Two"));
  for (const char* p = GetParam().presses; *p; ++p) {
    // With two views either direction flips to the other one: from 0, a single P gives 1 and not
    // -1, and NNN goes 1, 0, 1.
    if (*p == 'N') browser.Next();
    else browser.Prev();
    w.frame();
  }
  EXPECT_EQ(browser.select, GetParam().select);
  EXPECT_EQ(shown("Browser/One"), GetParam().select == 0);
  EXPECT_EQ(shown("Browser/Two"), GetParam().select == 1);
}

// The empty run skips the press loop and checks the starting view alone; the mixed runs NP and PN
// show that the two directions undo each other.
INSTANTIATE_TEST_SUITE_P(Presses, Browser,
                         ::testing::Values(Flips{"", 0}, Flips{"N", 1}, Flips{"NN", 0}, Flips{"P", 1}, Flips{"PP", 0},
                                           Flips{"NP", 0}, Flips{"NNN", 1}, Flips{"PN", 0}));

TEST_F(ToolsPage, ThePagesShowOneAtATime) {
  auto& pages = *w.object("Pages").behaviour<game::ShopPages>();
  pages.tools();
  EXPECT_FALSE(shown("Skins"));
  EXPECT_TRUE(shown("Tools"));
  // A second call for the page already open must leave it open, which a plain toggle would not do.
  // No frame runs between the calls and the checks, so the pages must switch at once.
  pages.tools();
  EXPECT_TRUE(shown("Tools"));
  pages.skins();
  EXPECT_TRUE(shown("Skins"));
  EXPECT_FALSE(shown("Tools"));
}

}  // namespace
