// How figures look in the levels: the player figure (personappear) is the boy or the girl and wears
// the chosen hat (clothesScript); other figures draw an outfit of their own (createlook).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "game/shop/RandomLook.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;

// Makes the JSON for count objects named prefix0, prefix1 and so on, each switched off.
// children("head", 12) gives head0 to head11, so the names run from 0 and line up with the indexes
// shownOf returns.
json children(const std::string& prefix, int count) {
  json out = json::array();
  for (int i = 0; i < count; ++i) out.push_back({{"name", prefix + std::to_string(i)}, {"active", false}});
  return out;
}

// The player figure: the two figures under one root that picks one, each with seven hats; the
// boy's hats start as the prefab leaves them (hat1 on), the girl's all off.
const char* const kPlayer = R"({"objects": [
  {"name": "Figure", "behaviours": [{"class": "personappear", "boy": "Figure/Boy", "girl": "Figure/Girl"}],
   "children": [
     {"name": "Boy", "behaviours": [{"class": "clothesScript", "hat1": "Figure/Boy/hat1", "hat2": "Figure/Boy/hat2",
        "hat3": "Figure/Boy/hat3", "hat4": "Figure/Boy/hat4", "hat5": "Figure/Boy/hat5", "hat6": "Figure/Boy/hat6",
        "hat7": "Figure/Boy/hat7"}],
      "children": [{"name": "hat1"}, {"name": "hat2", "active": false}, {"name": "hat3", "active": false},
        {"name": "hat4", "active": false}, {"name": "hat5", "active": false}, {"name": "hat6", "active": false},
        {"name": "hat7", "active": false}]},
     {"name": "Girl", "active": false, "behaviours": [{"class": "clothesScript", "hat1": "Figure/Girl/hat1",
        "hat2": "Figure/Girl/hat2", "hat3": "Figure/Girl/hat3", "hat4": "Figure/Girl/hat4", "hat5": "Figure/Girl/hat5",
        "hat6": "Figure/Girl/hat6", "hat7": "Figure/Girl/hat7"}],
      "children": [{"name": "hat1", "active": false}, {"name": "hat2", "active": false}, {"name": "hat3", "active": false},
        {"name": "hat4", "active": false}, {"name": "hat5", "active": false}, {"name": "hat6", "active": false},
        {"name": "hat7", "active": false}]}]}
]})";

// One row of the table below: the two stored choices and what must show for them. The stored hat
// number counts from 0 and the hat objects from 1, so clotheNum 3 goes with hat 4.
struct Chosen {
  float select;
  float clotheNum;
  bool girl;    // the girl shows, not the boy
  int hat;      // the one hat (1..7) the shown figure wears
};
// GoogleTest finds this overload by the type of its argument and uses it to print the parameter
// when a case fails, in place of the raw bytes of the struct.
void PrintTo(const Chosen& c, std::ostream* os) { *os << "select " << c.select << ", hat " << c.clotheNum; }
// Carries only the parameter; each test builds its own world. The instantiated cases run under the
// suite name Choices/PlayerFigure, which keeps them apart from the plain TEST that also uses the
// name PlayerFigure.
class PlayerFigure : public ::testing::TestWithParam<Chosen> {};

TEST_P(PlayerFigure, IsTheChosenFigureInTheChosenHat) {
  const Chosen& c = GetParam();
  test::GameWorld w;
  // A zero is not written, so those rows run with the key absent, as in a new game. The choices
  // must be stored before the scene loads, because the hat is put on only once, when the figure
  // begins.
  if (c.select != 0) w.prefs->setFloat("select", c.select);
  if (c.clotheNum != 0) w.prefs->setFloat("clotheNum", c.clotheNum);
  w.loadText(kPlayer);
  w.frames(2);
  EXPECT_EQ(w.object("Figure/Girl").activeSelf(), c.girl);
  EXPECT_EQ(w.object("Figure/Boy").activeSelf(), !c.girl);
  // Only the shown figure's hats are checked. The hidden one keeps whatever its prefab had.
  const std::string shown = c.girl ? "Figure/Girl/hat" : "Figure/Boy/hat";
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(w.object(shown + std::to_string(i)).activeSelf(), i == c.hat) << "hat" << i;
  // Holds for the rows with an unknown figure or hat too: such a value is ignored without an error
  // in the log.
  EXPECT_EQ(w.log().errorCount(), 0u);
}

// The girl with clotheNum 0 must have hat1 switched on, since all her hats start off. For the boy,
// 7 is past the last hat and 2.5 is not rounded to a neighbour, so both leave him in hat1.
INSTANTIATE_TEST_SUITE_P(Choices, PlayerFigure,
                         ::testing::Values(Chosen{0, 0, false, 1},   // a new game
                                           Chosen{1, 3, true, 4},    // the girl in hat 4
                                           Chosen{0, 6, false, 7},
                                           Chosen{1, 0, true, 1},
                                           Chosen{2, 2, false, 3},   // no such figure: the prefab's stays
                                           Chosen{0, 7, false, 1},   // no such hat: the hats stay as they were
                                           Chosen{0, 2.5f, false, 1}));

TEST(PlayerFigure, FollowsTheChoiceWhileItRunsButPutsTheHatOnOnceWhenItBegins) {
  test::GameWorld w;
  w.prefs->setFloat("clotheNum", 1);
  w.loadText(kPlayer);
  w.frame();
  // The girl has been switched off until now, so her hat is chosen only when she first appears:
  // clotheNum is 1, which gives hat2.
  w.prefs->setFloat("select", 1);
  w.frames(2);
  EXPECT_TRUE(w.object("Figure/Girl").activeSelf());
  EXPECT_FALSE(w.object("Figure/Boy").activeSelf());
  EXPECT_TRUE(w.object("Figure/Girl/hat2").activeSelf());
  // 5 would mean hat6, but the boy already put on hat2 in the first frame. Coming back into view
  // must not make him choose again.
  w.prefs->setFloat("clotheNum", 5);
  w.prefs->setFloat("select", 0);
  w.frames(2);
  EXPECT_TRUE(w.object("Figure/Boy").activeSelf());
  EXPECT_FALSE(w.object("Figure/Girl").activeSelf());
  EXPECT_TRUE(w.object("Figure/Boy/hat2").activeSelf()) << "the hats stay as they were put on";
  EXPECT_FALSE(w.object("Figure/Boy/hat6").activeSelf());
}

TEST(GirlLook, IsViolaOnceSheWasTakenAndMargoBeforeAndForAnyOtherValue) {
  // 0 stands for a key that was never stored. 0.5 and 2 show that only exactly 1 brings Viola, not
  // just any value other than zero.
  for (float stored : {0.0f, 1.0f, 0.5f, 2.0f}) {
    test::GameWorld w;
    if (stored != 0) w.prefs->setFloat("GirlNum", stored);
    w.loadText(R"({"objects": [{"name": "Girl", "behaviours": [{"class": "GirlLook", "margo": "Girl/Margo", "viola": "Girl/Viola"}],
      "children": [{"name": "Margo"}, {"name": "Viola", "active": false}]}]})");
    w.frame();
    EXPECT_EQ(w.object("Girl/Viola").activeSelf(), stored == 1) << stored;
    EXPECT_EQ(w.object("Girl/Margo").activeSelf(), stored != 1) << stored;
  }
}

// A figure with the outfit parts the look draws from, all hidden.
std::string crowd(int figures) {
  json objects = json::array();
  for (int f = 0; f < figures; ++f) {
    const std::string name = "Person" + std::to_string(f);
    // The look finds its parts by path from the scene root, so every field starts with the name of
    // its own figure. Figures with equal names would share parts.
    json look = {{"class", "createlook"}};
    for (int i = 0; i < 6; ++i) look["clothes" + std::to_string(i)] = name + "/clothes" + std::to_string(i);
    for (int i = 0; i < 5; ++i) look["glasses" + std::to_string(i)] = name + "/glasses" + std::to_string(i);
    for (int i = 0; i < 12; ++i) look["head" + std::to_string(i)] = name + "/head" + std::to_string(i);
    json parts = children("clothes", 6);
    // Appended one by one to keep a single flat list of 23 children; pushing the whole array would
    // nest it as one element.
    for (auto& g : children("glasses", 5)) parts.push_back(g);
    for (auto& h : children("head", 12)) parts.push_back(h);
    objects.push_back({{"name", name}, {"behaviours", {look}}, {"children", parts}});
  }
  return json{{"objects", objects}}.dump();
}

// Gives the index of the part of this kind that is switched on, or -1 if none is. A second one
// fails the test but does not stop it, and the last index found is returned.
int shownOf(test::GameWorld& w, const std::string& figure, const std::string& kind, int count) {
  int shown = -1;
  for (int i = 0; i < count; ++i)
    if (w.object(figure + "/" + kind + std::to_string(i)).activeSelf()) {
      EXPECT_EQ(shown, -1) << figure << " wears two " << kind;
      shown = i;
    }
  return shown;
}

TEST(Outfits, EachFigureWearsOneOfEachKindDrawnOverTheWholeRangeButNeverTheTwelfthHead) {
  // Enough figures for every part to turn up. With 11 heads drawn evenly, a given head would be
  // missed by all 200 with a chance of about 5 in a billion.
  constexpr int kFigures = 200;
  test::GameWorld w;
  w.loadText(crowd(kFigures));
  w.frame();
  std::set<int> clothes, glasses, heads;
  std::set<std::tuple<int, int, int>> looks;
  for (int f = 0; f < kFigures; ++f) {
    const std::string name = "Person" + std::to_string(f);
    const auto& look = *w.object(name).behaviour<game::RandomLook>();
    const int c = shownOf(w, name, "clothes", 6), g = shownOf(w, name, "glasses", 5), h = shownOf(w, name, "head", 12);
    // Compares the number the look keeps with the part really switched on. The full sets below
    // also rule out -1, a figure wearing nothing of a kind.
    EXPECT_EQ(c, look.clothes);
    EXPECT_EQ(g, look.glasses);
    EXPECT_EQ(h, look.head);
    EXPECT_NE(h, 11) << name;
    clothes.insert(c);
    glasses.insert(g);
    heads.insert(h);
    looks.insert({c, g, h});
  }
  EXPECT_EQ(clothes, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(glasses, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(heads, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // There are 6 * 5 * 11 = 330 possible looks. 200 even draws would give about 150 different ones,
  // so 100 leaves room for chance.
  EXPECT_GT(looks.size(), 100u) << "figures look different from one another";
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST(Outfits, AreDrawnFromTheRunsSeed) {
  auto drawn = [](std::uint64_t seed) {
    test::GameWorld w;
    // Must come before the scene loads, so that no outfit is drawn from the earlier state of the
    // generator.
    w.runtime->random().reseed(seed);
    w.loadText(crowd(8));
    w.frame();
    std::string out;
    for (int f = 0; f < 8; ++f) {
      const auto& look = *w.object("Person" + std::to_string(f)).behaviour<game::RandomLook>();
      // The head goes last because it alone can have two digits: clothes 4, glasses 3 and head 10
      // read "4310" and nothing else.
      out += std::to_string(look.clothes) + std::to_string(look.glasses) + std::to_string(look.head) + " ";
    }
    return out;
  };
  EXPECT_EQ(drawn(7), drawn(7));
  EXPECT_NE(drawn(7), drawn(8));
}

}  // namespace
