// The menu's views and panels: each operation of menuScript sets its objects on or off, whatever
// was shown before.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "game/shop/MenuPanels.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;
using States = std::map<std::string, bool>;

// Each name does double duty: `open` uses it as the scene object's name and as the menuScript
// field that points to that object.
const char* const kObjects[] = {"earthstage", "shop",   "shopPanel", "DirLight",     "skillspotlight", "skillPanel",
                                "weaponsPanel", "player", "table",   "weaponsLight", "clothesPanel"};

class Menu : public ::testing::Test {
 protected:
  test::GameWorld w;
  // Every object on or off as `start` says (unnamed ones on).
  void open(const States& start = {}) {
    // `count` is checked before `at`, which would throw for a name that `start` leaves out.
    json objects = json::array(), menu = {{"class", "menuScript"}};
    for (const char* o : kObjects) {
      objects.push_back({{"name", o}, {"active", !start.count(o) || start.at(o)}});
      menu[o] = o;
    }
    objects.push_back({{"name", "Menu"}, {"behaviours", {menu}}});
    w.loadText(json{{"objects", objects}}.dump());
    w.frame();
  }
  // ASSERT_TRUE in a helper returns from the helper alone, so after an unknown operation the test
  // still runs on to its own checks.
  void call(const char* op) { ASSERT_TRUE(w.object("Menu").behaviour<game::MenuPanels>()->callOperation(op)) << op; }
  States states() {
    States out;
    for (const char* o : kObjects) out[o] = w.object(o).activeSelf();
    return out;
  }
};

struct Step {
  const char* op;
  States sets;  // what it switches; everything else keeps its state
};
// googletest finds this by argument lookup, so it must stay in the namespace of `Step`; failures
// then name the operation.
void PrintTo(const Step& s, std::ostream* os) { *os << s.op; }

// A later test picks the weaponsOff row by its index, 5, so a row added or removed above it must
// change that index too.
const Step kSteps[] = {
    {"backtoearth", {{"earthstage", true}, {"shop", false}, {"shopPanel", false}}},
    {"toshop", {{"earthstage", false}, {"shop", true}, {"shopPanel", true}}},
    {"skillsOn", {{"shopPanel", false}, {"DirLight", false}, {"skillspotlight", true}, {"skillPanel", true}}},
    {"skillsOff", {{"shopPanel", true}, {"DirLight", true}, {"skillspotlight", false}, {"skillPanel", false}}},
    {"weaponsOn",
     {{"shopPanel", false}, {"player", false}, {"table", true}, {"weaponsPanel", true}, {"DirLight", false},
      {"weaponsLight", true}}},
    {"weaponsOff",
     {{"shopPanel", true}, {"player", true}, {"table", false}, {"weaponsPanel", false}, {"DirLight", true},
      {"weaponsLight", false}}},
    {"clothesOn", {{"shopPanel", false}, {"clothesPanel", true}, {"DirLight", false}, {"skillspotlight", true}}},
    {"clothesOff", {{"shopPanel", true}, {"clothesPanel", false}, {"DirLight", true}, {"skillspotlight", false}}},
};

class Operation : public Menu, public ::testing::WithParamInterface<Step> {};

TEST_P(Operation, SetsItsObjectsFromAnyStateAndLeavesTheOthers) {
  // From everything on, and from everything off.
  for (bool from : {true, false}) {
    // Two opposite starts are needed because an operation that forgets to switch something on
    // would still pass from everything on. For backtoearth, the first round expects all but shop
    // and shopPanel on, the second expects earthstage alone.
    States start;
    for (const char* o : kObjects) start[o] = from;
    open(start);
    call(GetParam().op);
    States want = start;
    for (const auto& [o, on] : GetParam().sets) want[o] = on;
    EXPECT_EQ(states(), want) << "from all " << (from ? "on" : "off");
  }
}

// The operation's name becomes part of the test's name, so each must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Menu, Operation, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<Step>& p) { return std::string(p.param.op); });

TEST_F(Menu, WeaponsOnThenOffRestoresWhatWeaponsOffSets) {
  // weaponsPanel is unnamed and so starts on. All six objects of weaponsOff thus start opposite to
  // what it sets, and none can pass by never having been switched.
  open({{"shopPanel", false}, {"player", false}, {"table", true}, {"DirLight", false}, {"weaponsLight", true}});
  call("weaponsOn");
  call("weaponsOff");
  const States s = states();
  for (const auto& [o, on] : kSteps[5].sets) EXPECT_EQ(s.at(o), on) << o;
}

TEST_F(Menu, TheClothesAndSkillsPanelsShareTheSpotlight) {
  open({{"skillspotlight", false}, {"skillPanel", false}, {"clothesPanel", false}});
  call("skillsOn");
  // clothesOff puts out the spotlight that skillsOn has just lit, without regard to the skills
  // panel still being open.
  call("clothesOff");
  EXPECT_FALSE(w.object("skillspotlight").activeSelf());
  EXPECT_TRUE(w.object("skillPanel").activeSelf()) << "the skills panel stays";
}

}  // namespace
