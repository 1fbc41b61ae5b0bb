// The shop's skins page: the girl browser and the hat browser (shopScript), whose presses take
// effect 0.1 s later, and the figure cards (buychecker): take, owned, chosen, and a preview figure
// in the hat of the moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "game/shop/FigureCard.h"
#include "game/shop/SkinBrowser.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;

// A card: its take button, owned mark, chosen mark (hidden until the card shows them) and a
// preview figure with the seven hats.
json card(const std::string& name, float selectNumber, const char* key) {
  json hats = json::array();
  json item = {{"class", "buychecker"},      {"ButBuy", name + "/Take"},  {"ButBought", name + "/Owned"},
               {"selected", name + "/Chosen"}, {"selectNumber", selectNumber}};
  if (key) item["name"] = key;
  for (int i = 1; i <= 7; ++i) {
    const std::string hat = "hat" + std::to_string(i);
    hats.push_back({{"name", hat}});
    item[hat] = name + "/Hats/" + hat;
  }
  return {{"name", name},
          {"behaviours", {item}},
          {"children",
           {{{"name", "Take"}, {"active", false}},
            {{"name", "Owned"}, {"active", false}},
            {{"name", "Chosen"}, {"active", false}},
            {{"name", "Hats"}, {"children", hats}}}}};
}

// The boy's card stands for "select" 0 and reads the flag the shop sets at every visit; the
// girl's card keeps the default key, "violaBuy".
std::string skinsPage() {
  json objects = json::array();
  objects.push_back({{"name", "Browser"},
                     {"behaviours",
                      {{{"class", "shopScript"},
                        {"margo", "Margo"},
                        {"viola", "Viola"},
                        {"margoChar", "MargoFigure"},
                        {"violaChar", "ViolaFigure"}}}}});
  for (const char* o : {"Margo", "Viola", "MargoFigure", "ViolaFigure"}) objects.push_back({{"name", o}});
  objects.push_back(card("Boy", 0, "margoBuy"));
  objects.push_back(card("Girl", 1, nullptr));
  return json{{"objects", objects}}.dump();
}

class SkinsPage : public ::testing::Test {
 protected:
  test::GameWorld w;
  void open() {
    w.loadText(skinsPage());
    w.frame();
  }
  game::SkinBrowser& browser() { return *w.object("Browser").behaviour<game::SkinBrowser>(); }
  game::FigureCard& card(const std::string& name) { return *w.object(name).behaviour<game::FigureCard>(); }
  bool shown(const std::string& path) { return w.object(path).activeSelf(); }
  // The hat a card's preview wears (1..7), 0 for none, -1 for more than one.
  int hatOn(const std::string& name) {
    int on = 0;
    for (int i = 1; i <= 7; ++i)
      if (shown(name + "/Hats/hat" + std::to_string(i))) on = on ? -1 : i;
    return on;
  }
  float key(const char* name) { return w.prefs->getFloat(name); }
  // Frames over the given real seconds.
  void wait(double seconds) { w.run(seconds); }
};

TEST_F(SkinsPage, ANewGameShowsTheBoyChosenMargoAndTheFirstHat) {
  open();
  EXPECT_EQ(key("margoBuy"), 1);
  EXPECT_TRUE(w.prefs->has("GirlNum"));
  EXPECT_EQ(key("GirlNum"), 0);
  EXPECT_EQ(key("select"), 0);
  EXPECT_TRUE(w.prefs->has("clotheNum")) << "the hat is written every frame";
  EXPECT_EQ(key("clotheNum"), 0);
  EXPECT_TRUE(shown("Margo") && shown("MargoFigure"));
  EXPECT_FALSE(shown("Viola") || shown("ViolaFigure"));
  EXPECT_TRUE(shown("Boy/Owned") && shown("Boy/Chosen"));
  EXPECT_TRUE(shown("Girl/Take"));
  EXPECT_FALSE(shown("Girl/Owned") || shown("Girl/Chosen"));
  EXPECT_EQ(hatOn("Boy"), 1);
  EXPECT_EQ(hatOn("Girl"), 1);
}

// What the shop's begin makes of a stored "GirlNum".
struct StoredGirl {
  float stored;
  float shown;
};
void PrintTo(const StoredGirl& g, std::ostream* os) { *os << g.stored; }
class GirlOnEntry : public SkinsPage, public ::testing::WithParamInterface<StoredGirl> {};

TEST_P(GirlOnEntry, IsViolaOnlyIfSheIsTheStoredChoice) {
  w.prefs->setFloat("GirlNum", GetParam().stored);
  open();
  EXPECT_EQ(key("GirlNum"), GetParam().shown);
  EXPECT_EQ(browser().GirlNum, GetParam().shown);
  EXPECT_EQ(shown("Viola"), GetParam().shown == 1);
  EXPECT_EQ(shown("Margo"), GetParam().shown == 0);
}

INSTANTIATE_TEST_SUITE_P(Stored, GirlOnEntry,
                         ::testing::Values(StoredGirl{0, 0}, StoredGirl{1, 1}, StoredGirl{2, 0}, StoredGirl{0.5f, 0},
                                           StoredGirl{-1, 0}));

TEST_F(SkinsPage, TheGirlFlipsATenthOfASecondAfterAPressAndTwoQuickPressesFlipHerOnce) {
  open();
  browser().Next();
  wait(0.05);
  EXPECT_TRUE(shown("Margo"));
  browser().Next();  // within the tenth: it also sees margo, so it also flips to viola
  wait(0.1);
  EXPECT_TRUE(shown("Viola") && shown("ViolaFigure"));
  EXPECT_FALSE(shown("Margo") || shown("MargoFigure"));
  wait(0.2);
  EXPECT_EQ(browser().GirlNum, 1) << "both presses flipped to viola";
  EXPECT_EQ(key("GirlNum"), 0) << "browsing does not store the girl";
  browser().Prev();
  wait(0.15);
  EXPECT_TRUE(shown("Margo"));
}

TEST_F(SkinsPage, TheHatsCycleForwardsAndBackwardsAndReachTheKeyTheFrameAfterTheChange) {
  open();
  std::vector<float> forwards, backwards;
  for (int i = 0; i < 7; ++i) {
    browser().NextHat();
    wait(0.2);
    forwards.push_back(key("clotheNum"));
    EXPECT_EQ(hatOn("Boy"), static_cast<int>(key("clotheNum")) + 1);
    EXPECT_EQ(hatOn("Girl"), static_cast<int>(key("clotheNum")) + 1);
  }
  EXPECT_EQ(forwards, (std::vector<float>{1, 2, 3, 4, 5, 6, 0}));
  for (int i = 0; i < 7; ++i) {
    browser().PrevHat();
    wait(0.2);
    backwards.push_back(key("clotheNum"));
  }
  EXPECT_EQ(backwards, (std::vector<float>{6, 5, 4, 3, 2, 1, 0}));

  // The change lands in a frame's delayed calls, after the ticks; the next tick writes it.
  browser().NextHat();
  while (browser().hat() == 0) w.frame();
  EXPECT_EQ(key("clotheNum"), 0);
  w.frame();
  EXPECT_EQ(key("clotheNum"), 1);
}

TEST_F(SkinsPage, TheStoredHatIsWhereTheBrowserStarts) {
  w.prefs->setFloat("clotheNum", 6);
  open();
  EXPECT_EQ(hatOn("Girl"), 7);
  browser().NextHat();
  wait(0.2);
  EXPECT_EQ(key("clotheNum"), 0);
}

// Presses that come faster than the delay: each steps on from where the earlier ones are bound,
// so the hat ends where the presses add up to round the ring of seven, and never leaves 0..6.
struct QuickPresses {
  float start;
  const char* presses;  // N next, P previous, '.' a frame between presses
  float end;
};
void PrintTo(const QuickPresses& q, std::ostream* os) { *os << q.start << " \"" << q.presses << '"'; }
class QuickHats : public SkinsPage, public ::testing::WithParamInterface<QuickPresses> {};

TEST_P(QuickHats, StepOnceEachAndStayWithinTheSevenHats) {
  w.prefs->setFloat("clotheNum", GetParam().start);
  open();
  for (const char* p = GetParam().presses; *p; ++p) {
    if (*p == 'N') browser().NextHat();
    else if (*p == 'P') browser().PrevHat();
    else w.frame();
    EXPECT_GE(browser().hat(), 0);
    EXPECT_LE(browser().hat(), 6);
  }
  for (int i = 0; i < 30; ++i) {
    w.frame();
    EXPECT_GE(key("clotheNum"), 0);
    EXPECT_LE(key("clotheNum"), 6);
  }
  EXPECT_EQ(key("clotheNum"), GetParam().end);
  EXPECT_EQ(hatOn("Boy"), static_cast<int>(GetParam().end) + 1);
}

INSTANTIATE_TEST_SUITE_P(Presses, QuickHats,
                         ::testing::Values(QuickPresses{5, "NN", 0}, QuickPresses{5, "N.N", 0},
                                           QuickPresses{6, "NN", 1}, QuickPresses{0, "PP", 5},
                                           QuickPresses{1, "PPP", 5}, QuickPresses{0, "NP", 0},
                                           QuickPresses{6, "N.P.N", 0}, QuickPresses{3, "NNNNNNN", 3},
                                           QuickPresses{2, "PPPPPPPPPPPPPP", 2}, QuickPresses{4, "N.N.N.N.P", 0}));

TEST_F(SkinsPage, AFigureNotTakenCannotBeChosen) {
  open();
  card("Girl").select();
  w.frame();
  EXPECT_EQ(key("select"), 0);
  EXPECT_TRUE(shown("Boy/Chosen"));
  EXPECT_FALSE(shown("Girl/Chosen"));
}

TEST_F(SkinsPage, ATakenFigureCanBeChosenAndTheBoyAgainAfterHer) {
  open();
  card("Girl").buy();
  EXPECT_EQ(key("violaBuy"), 1) << "the card's default key";
  card("Girl").select();
  EXPECT_EQ(key("select"), 1);
  w.frame();
  EXPECT_TRUE(shown("Girl/Owned") && shown("Girl/Chosen"));
  EXPECT_FALSE(shown("Boy/Chosen"));
  card("Boy").select();
  w.frame();
  EXPECT_EQ(key("select"), 0);
  EXPECT_TRUE(shown("Boy/Chosen"));
  EXPECT_FALSE(shown("Girl/Chosen"));
}

TEST_F(SkinsPage, TakingViolaShowsHerAtOnceAndInLaterVisits) {
  open();
  const float money = key("money");
  browser().BuyViola();
  w.frame();
  EXPECT_TRUE(shown("Viola") && shown("ViolaFigure"));
  EXPECT_EQ(key("violaBuy"), 1);
  EXPECT_EQ(key("GirlNum"), 1);
  EXPECT_EQ(key("money"), money) << "nothing costs money";
  EXPECT_TRUE(shown("Girl/Owned")) << "the girl's card reads viola's flag";

  w.loadText(skinsPage());
  w.frame();
  EXPECT_TRUE(shown("Viola") && shown("ViolaFigure"));
  EXPECT_FALSE(shown("Margo"));
}

// The way back goes to the battle of the saved wave.
struct Back {
  float wave;
  const char* opens;
};
void PrintTo(const Back& b, std::ostream* os) { *os << b.wave; }
class BackToBattle : public SkinsPage, public ::testing::WithParamInterface<Back> {};

TEST_P(BackToBattle, OpensTheLocationOfTheSavedWave) {
  if (GetParam().wave != 0) w.prefs->setFloat("wave", GetParam().wave);
  open();
  browser().back();
  w.frame();
  EXPECT_EQ(w.scene().name(), GetParam().opens);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Waves, BackToBattle,
                         ::testing::Values(Back{0, "FirstLocation"}, Back{11, "SecondLocation"}, Back{26, "GraveNight"}));

}  // namespace
