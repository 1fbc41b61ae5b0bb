// The shop and the menu stage through the command line, pressed by their stable button names: what
// is taken and chosen there reaches the battles (the tool's button, the figure and its hat), the
// marks follow the choices, the hats go round, a figure not taken cannot be chosen, viola once taken
// stays, the crowd never wears the twelfth head, and the menu's panels switch their views.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Played.h"
#include "e2e/Run.h"
#include "e2e/Saves.h"

namespace {
using nlohmann::json;

using e2e::at;
using e2e::Dump;
using e2e::play;
using e2e::Played;
using e2e::pref;
using e2e::shown;
using e2e::on;

// Ends in a slash so that a button's name can be appended directly; the panel itself is asked for
// by its path without the slash.
const std::string kTools = "Tools/toolsPanel/";

// Works in two stages over one save: a first visit takes and chooses the barrier, then two more
// runs leave the shop for a battle at a set wave. Those later runs press only BackButton, so a
// barrier in the battle can only have come from what the first visit stored.
TEST(Shop, ABarrierTakenAndChosenFromAFreshSaveShowsInTheBattleFromWaveEleven) {
  e2e::TempDir dir;
  const std::string save = e2e::saveWith(dir, "save", {});
  const Played shop = play(dir, save, "shop", {"ToolsTab@0.2", "BuyBarrier@0.4", "SelectBarrier@0.6", "BackButton@0.8"}, {}, 3,
                        {"--until-scene", "FirstLocation"});
  EXPECT_EQ(shop.report["scene"], "FirstLocation") << "back from a fresh save: the first location";
  EXPECT_EQ(pref(shop, "barrierBuy"), 1);
  // The chosen tool is stored as a number, 2 for the barrier here and 1 for the fire in the next
  // test, apart from barrierBuy, which only says that it was taken.
  EXPECT_EQ(pref(shop, "ChooseToolNum"), 2);
  // Asks for the key to be absent, so even a stored balance of zero would fail.
  EXPECT_FALSE(shop.report["prefs"].contains("money")) << "nothing costs money";

  // Wave 10 comes after wave 11 on the same save, so the barrier is already taken and chosen in
  // both runs and the wave alone decides whether the panel shows.
  for (float wave : {11.0f, 10.0f}) {
    SCOPED_TRACE(wave);
    e2e::putFloats(save, {{"wave", wave}});
    // The press at 0.2 leaves the shop and the dump at 0.6 has to fall inside the battle; the
    // scene check below catches a dump taken too early.
    const Played battle = play(dir, save, "shop", {"BackButton@0.2"}, {0.6}, 0.7);
    const Dump& d = battle.dumps[0];
    EXPECT_EQ(at(d, ".")["scene"], "SecondLocation") << "the location of the saved wave";
    // At wave 10 this must hold while shown() is false for the same button: the button's own
    // switch follows the choice, and the hidden panel above it keeps it from view. Using one check
    // for both would lose that difference.
    EXPECT_TRUE(on(d, kTools + "barrierBut"));
    EXPECT_FALSE(on(d, kTools + "fireBut"));
    EXPECT_FALSE(on(d, kTools + "whitemanBut"));
    EXPECT_EQ(shown(d, "Tools/toolsPanel"), wave >= 11);
    EXPECT_EQ(shown(d, kTools + "barrierBut"), wave >= 11);
  }
}

TEST(Shop, ChoosingTheFireMovesTheChosenMarkInTheNextFrame) {
  e2e::TempDir dir;
  const std::string save = e2e::saveWith(dir, "save", {});
  // The press at 0.995 lands in the frame at 1.0; the dumps show the frame before and the one after.
  const Played r = play(dir, save, "shop", {"ToolsTab@0.1", "BuyBarrier@0.2", "SelectBarrier@0.3", "BuyFire@0.4", "SelectFire@0.995"},
                     {0.98, 1.01}, 1.1);
  const std::string page = "ToolsPage/ToolsCanvas/";
  const Dump &before = r.dumps[0], &after = r.dumps[1];
  // At 0.98 the barrier is still the choice and the fire is taken but not chosen, so its offer has
  // a select button and no mark.
  EXPECT_TRUE(on(before, page + "BarrierOffer/BarrierChosen"));
  EXPECT_FALSE(on(before, page + "FireOffer/FireChosen"));
  EXPECT_TRUE(shown(before, page + "FireOffer/SelectFire"));
  // Pins the dump to the frame right after the press. If the dump slipped later, a mark that moved
  // several frames late would pass unnoticed.
  EXPECT_EQ(at(after, ".")["frame"], 61);
  EXPECT_TRUE(on(after, page + "FireOffer/FireChosen"));
  EXPECT_FALSE(on(after, page + "FireOffer/SelectFire"));
  EXPECT_FALSE(on(after, page + "BarrierOffer/BarrierChosen"));
  // The mark and the select button trade places on both offers: the fire loses its button as it
  // gains the mark, and the barrier gets its button back.
  EXPECT_TRUE(on(after, page + "BarrierOffer/SelectBarrier"));
  EXPECT_TRUE(on(after, page + "DecoyOffer/BuyDecoy")) << "never taken";
  EXPECT_EQ(pref(r, "ChooseToolNum"), 1);
}

TEST(Shop, TakingAToolTwiceChangesNothingElse) {
  e2e::TempDir dir;
  const Played once = play(dir, e2e::saveWith(dir, "once", {}), "shop", {"ToolsTab@0.1", "BuyDecoy@0.3"}, {}, 0.8);
  const Played twice = play(dir, e2e::saveWith(dir, "twice", {}), "shop", {"ToolsTab@0.1", "BuyDecoy@0.3", "BuyDecoy@0.5"}, {}, 0.8);
  EXPECT_EQ(pref(once, "decoyBuy"), 1);
  // Compares all the stored values at once, so an extra key or a number counted up by the second
  // press fails too.
  EXPECT_EQ(twice.report["prefs"], once.report["prefs"]);
  EXPECT_EQ(twice.report["objects"], once.report["objects"]);
}

// The hat the boy's preview wears: 1..7, 0 for none.
int hatOn(const Dump& d, const std::string& hats) {
  int worn = 0;
  // A second hat turns the answer into -1, and as -1 is not zero it stays so for further hats.
  // With hat2 and hat5 on, worn goes 0, 2, -1, which matches no expected hat.
  for (int i = 1; i <= 7; ++i)
    if (on(d, hats + "/hat" + std::to_string(i))) worn = worn ? -1 : i;
  return worn;
}

TEST(Shop, TheHatsGoRoundForwardsAndBackwards) {
  e2e::TempDir dir;
  std::vector<std::string> presses;
  std::vector<double> dumps;
  // Each dump comes 0.2 seconds after its press and 0.1 before the next one: presses at 0.3, 0.6
  // up to 2.1, dumps at 0.5, 0.8 up to 2.3. The step back at 2.4 is seen at 2.6, which makes eight
  // dumps.
  for (int i = 0; i < 7; ++i) {
    presses.push_back("NextHat@" + std::to_string(0.3 + 0.3 * i));
    dumps.push_back(0.5 + 0.3 * i);
  }
  presses.push_back("PrevHat@2.4");
  dumps.push_back(2.6);
  const Played r = play(dir, e2e::saveWith(dir, "save", {}), "shop", presses, dumps, 2.7);
  const std::string boy = "SkinsPage/Display/BoyPreview/Head/Hats", girl = "SkinsPage/Display/GirlPreview/Hats";
  std::vector<int> worn;
  for (const Dump& d : r.dumps) {
    worn.push_back(hatOn(d, boy));
    EXPECT_EQ(hatOn(d, girl), worn.back());
  }
  // A fresh save starts in hat 1, so the first press gives 2, the seventh wraps from 7 to 1, and
  // the single step back wraps from 1 to 7.
  EXPECT_EQ(worn, (std::vector<int>{2, 3, 4, 5, 6, 7, 1, 7}));
  EXPECT_EQ(at(r.dumps[3], boy + "/hat5/Caption/Name/Text")["text"], "WIZARD HAT");
  // The stored number counts from 0 while the hat objects count from 1, so hat7 is saved as 6.
  EXPECT_EQ(pref(r, "clotheNum"), 6);
}

// Presses SelectGirl twice, before and after BuyGirl, with a dump after each, so the purchase is
// what makes the same press work.
TEST(Shop, AFigureNotTakenCannotBeChosen) {
  e2e::TempDir dir;
  const Played r = play(dir, e2e::saveWith(dir, "save", {}), "shop", {"SelectGirl@0.3", "BuyGirl@0.6", "SelectGirl@0.9"},
                     {0.5, 1.0}, 1.1);
  const std::string cards = "SkinsPage/SkinsCanvas/";
  // The refused press must also leave the old choice in place, not just fail to mark the girl.
  EXPECT_TRUE(on(r.dumps[0], cards + "SelectBoy/Chosen"));
  EXPECT_FALSE(on(r.dumps[0], cards + "SelectGirl/Chosen"));
  EXPECT_TRUE(on(r.dumps[0], cards + "SelectGirl/BuyGirl"));
  EXPECT_FALSE(on(r.dumps[0], cards + "SelectGirl/Choose"));
  // Taken, she can.
  EXPECT_TRUE(on(r.dumps[1], cards + "SelectGirl/Chosen"));
  EXPECT_FALSE(on(r.dumps[1], cards + "SelectBoy/Chosen"));
  EXPECT_EQ(pref(r, "select"), 1);
}

TEST(Shop, ViolaTakenShowsAtOnceAndInLaterVisits) {
  e2e::TempDir dir;
  const std::string save = e2e::saveWith(dir, "save", {});
  const std::string card = "SkinsPage/SkinsCanvas/SelectGirl/";
  // The first dump comes before the flip to viola. The second comes 0.02 seconds after the
  // purchase, so a display that refreshed late would fail.
  const Played first = play(dir, save, "shop", {"NextGirl@0.2", "BuyViola@0.6"}, {0.15, 0.62}, 0.7);
  EXPECT_TRUE(on(first.dumps[0], card + "MargoShown"));
  EXPECT_TRUE(on(first.dumps[1], card + "ViolaShown"));
  EXPECT_TRUE(on(first.dumps[1], "SkinsPage/Display/GirlPreview/Viola"));
  EXPECT_EQ(pref(first, "violaBuy"), 1);
  EXPECT_EQ(pref(first, "GirlNum"), 1);

  // No presses here: what the shop shows at 0.1 comes from the save alone, so both the purchase
  // and the girl last shown must have been stored.
  const Played later = play(dir, save, "shop", {}, {0.1}, 0.2);
  EXPECT_TRUE(on(later.dumps[0], card + "ViolaShown"));
  EXPECT_FALSE(on(later.dumps[0], card + "MargoShown"));
  EXPECT_TRUE(on(later.dumps[0], "SkinsPage/Display/GirlPreview/Viola"));
  EXPECT_FALSE(on(later.dumps[0], "SkinsPage/Display/GirlPreview/Margo"));
}

// Viola taken, by TAKE VIOLA or by the girl's card, has no TAKE VIOLA to press any more: her
// display says she is taken, in this visit and the next.
TEST(Shop, ViolaTakenHasNoTakeButtonLeft) {
  struct Way {
    const char* name;
    std::vector<std::string> presses;  // viola is shown after them
  } ways[] = {{"TAKE VIOLA", {"NextGirl@0.2", "BuyViola@0.6"}}, {"the girl's card", {"BuyGirl@0.2", "NextGirl@0.4"}}};
  const std::string shownViola = "SkinsPage/SkinsCanvas/SelectGirl/ViolaShown/";
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // A new directory for each way, or the second would start with viola already taken by the
    // first.
    e2e::TempDir dir;
    const std::string save = e2e::saveWith(dir, "save", {});
    // Only flips to viola and takes nothing. The next run uses the same save and again expects one
    // NextGirl to bring viola up, so a flip without a purchase must not carry over to the next
    // visit.
    const Played before = play(dir, save, "shop", {"NextGirl@0.2"}, {0.5}, 0.6);
    EXPECT_TRUE(shown(before.dumps[0], shownViola + "BuyViola")) << "not taken yet";
    EXPECT_TRUE(at(before.dumps[0], shownViola + "BuyViola")["button"]["pressable"]);
    EXPECT_FALSE(shown(before.dumps[0], shownViola + "ViolaTaken"));

    const Played taking = play(dir, save, "shop", way.presses, {0.9}, 1.0);
    // Holds for the girl's card too, where BuyViola is never pressed: taking the girl takes viola
    // with her.
    EXPECT_EQ(pref(taking, "violaBuy"), 1);
    const Dump& taken = taking.dumps[0];
    EXPECT_TRUE(shown(taken, "SkinsPage/SkinsCanvas/SelectGirl/ViolaShown"));
    EXPECT_FALSE(shown(taken, shownViola + "BuyViola")) << "nothing left to take";
    EXPECT_TRUE(shown(taken, shownViola + "ViolaTaken"));
    // The next visit opens with one girl and flips to the other: viola's display shows in one.
    const Played later = play(dir, save, "shop", {"NextGirl@0.2"}, {0.1, 0.45}, 0.6);
    int violaShown = 0;
    for (const Dump& d : later.dumps) {
      if (!shown(d, "SkinsPage/SkinsCanvas/SelectGirl/ViolaShown")) continue;
      ++violaShown;
      EXPECT_FALSE(shown(d, shownViola + "BuyViola"));
      EXPECT_TRUE(shown(d, shownViola + "ViolaTaken"));
    }
    // Without this count the loop could skip both dumps and pass having checked nothing.
    EXPECT_EQ(violaShown, 1);
  }
}

// Carries a whole choice from the shop to the battle. Three presses of NextHat lead from hat 1 to
// hat 4, and BuyGirl has to come before SelectGirl, since a girl not taken cannot be chosen.
TEST(Shop, TheGirlInTheFourthHatPlaysTheFirstLocation) {
  e2e::TempDir dir;
  const Played r = play(dir, e2e::saveWith(dir, "save", {}), "shop",
                     {"NextHat@0.2", "NextHat@0.4", "NextHat@0.6", "BuyGirl@0.8", "SelectGirl@1.0", "BackButton@1.2"}, {1.6},
                     1.7);
  const Dump& d = r.dumps[0];
  EXPECT_EQ(at(d, ".")["scene"], "FirstLocation");
  const std::string figure = "Rig/Player/Figure/";
  EXPECT_TRUE(shown(d, figure + "Girl"));
  EXPECT_FALSE(shown(d, figure + "Boy"));
  EXPECT_TRUE(shown(d, figure + "Girl/Margo")) << "margo, since viola was not taken";
  // Checks all seven hats, so a second hat left on beside the fourth fails as well.
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(on(d, figure + "Girl/Hats/hat" + std::to_string(i)), i == 4) << "hat" << i;
  EXPECT_EQ(at(d, figure + "Hand/Gem")["position"], at(d, figure + "Girl/Margo/ArmRight/HandPoint")["position"])
      << "the gem in her hand";
}

TEST(Menu, TheCrowdWearsOutfitsOfItsOwnButNeverTheTwelfthHead) {
  e2e::TempDir dir;
  std::set<std::string> heads, looks;
  // Six seeds with four fans each give 24 outfits, which the two outer sets gather for the checks
  // on variety at the end.
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    const Played r = play(dir, e2e::saveWith(dir, "save" + std::to_string(seed), {}), "menu", {}, {0.2}, 0.3,
                       {"--seed", std::to_string(seed)});
    const Dump& d = r.dumps[0];
    std::set<std::string> inRun;
    for (int fan = 1; fan <= 4; ++fan) {
      const std::string outfit = "Views/earthstage/Crowd/Fan" + std::to_string(fan) + "/Outfit/";
      std::string look;
      // The numbers count the objects of each kind, named from 0, so the twelfth head is head11.
      // It is included in the search so that a fan wearing it is found and reported.
      for (const auto& [kind, count] : std::vector<std::pair<std::string, int>>{{"Clothes/clothes", 6}, {"Glasses/glasses", 5}, {"Heads/head", 12}}) {
        int worn = 0;
        for (int i = 0; i < count; ++i)
          if (on(d, outfit + kind + std::to_string(i))) {
            ++worn;
            // Joins the names of all that is worn into one string, so two fans count as alike only
            // if clothes, glasses and head all match.
            look += kind + std::to_string(i) + " ";
            if (kind == "Heads/head") heads.insert(std::to_string(i));
          }
        EXPECT_EQ(worn, 1) << outfit << kind;
      }
      EXPECT_FALSE(on(d, outfit + "Heads/head11"));
      inRun.insert(look);
      looks.insert(look);
    }
    // Allows one pair among the four fans to match by chance; the limits after the loop likewise
    // leave room for repeats among the 24.
    EXPECT_GE(inRun.size(), 3u) << "fans of one show look different";
  }
  EXPECT_EQ(heads.count("11"), 0u);
  EXPECT_GE(heads.size(), 6u);
  EXPECT_GE(looks.size(), 18u);
}

TEST(Menu, ThePanelsOfTheHerosViewSwitchTheirObjectsAndLights) {
  e2e::TempDir dir;
  // Each panel is closed before the next opens, and each dump falls after the presses that lead to
  // its view: the one at 0.8, for example, follows WeaponsOff at 0.6 and ClothesOn at 0.7.
  // Anything a closed panel left on would show up in the next row.
  const Played r = play(dir, e2e::saveWith(dir, "save", {}), "menu",
                     {"ToShop@0.2", "WeaponsOn@0.4", "WeaponsOff@0.6", "ClothesOn@0.7", "ClothesOff@0.9", "SkillsOn@1.0",
                      "SkillsOff@1.2", "BackToEarth@1.3"},
                     {0.1, 0.3, 0.5, 0.8, 1.1, 1.4}, 1.5);
  // Which of these show in each dump: the stage view, the hero's view and its main panel, the
  // three panels, the hero, the table and the three lights.
  const std::vector<std::string> objects = {"Views/earthstage",    "Views/shop",    "Views/shopPanel",     "Views/skillPanel",
                                            "Views/weaponsPanel",  "Views/ClothesPanel", "Player",        "table",
                                            "Lights/DirLight",     "Lights/skillspotlight", "Lights/weaponsLight"};
  // One row for each dump, in order of time, and one column for each name in objects, in the same
  // order. A new object needs a new column in every row, as the loops below index both tables
  // together.
  const std::vector<std::vector<int>> want = {
      {1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0},  // the stage
      {0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0},  // MY HERO
      {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1},  // weapons: the table in its warm light
      {0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0},  // clothes: the hero under the spotlight
      {0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0},  // skills
      {1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0},  // back on the stage
  };
  for (std::size_t k = 0; k < want.size(); ++k)
    for (std::size_t i = 0; i < objects.size(); ++i)
      EXPECT_EQ(shown(r.dumps[k], objects[i]), want[k][i] == 1) << "view " << k << ": " << objects[i];
}

}  // namespace
