// The house tutorial: the opening lines at 1, 3 and 6 s, the lessons from 10 s with the first one
// a second later, each control's lesson showing its control, what it presents and its words, and
// the light's lesson marking the tutorial done. No step hides a control shown before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/house/HouseTutorial.h"
#include "support/GameWorld.h"
#include "HouseFixture.h"

namespace {
using house_test::json;
// The steps are 10 ms and the checks sit 0.05 s either side of an event, five frames away, so a
// frame more or less cannot flip them.
constexpr double kDt = 0.01;

// The order matters: shown() returns names in this order, so an expected list has to be written in
// it too. Each name is used both as the script's field and as the name of the object that field
// points to.
const std::vector<std::string> kParts = {"greetext", "ittext",    "lettext",   "player",     "enemy",       "minimap",
                                         "sun",      "oobject",   "abitplayer", "abitindic", "abitenemy",   "abitobject",
                                         "abitminimap", "abitsun", "indic",     "next1",      "next2",       "next3",
                                         "next4",    "next5",     "next6"};

class HouseTutorial : public ::testing::Test {
 protected:
  test::GameWorld w;
  double t0 = 0;
  void SetUp() override {
    json script = {{"class", "TutorialScript"}, {"startt", "startt"}, {"basicss", "basicss"}};
    json objects = json::array({house_test::point("startt", 0, 0, 0), house_test::point("basicss", 0, 0, 0, false)});
    for (const std::string& p : kParts) {
      script[p] = p;
      objects.push_back(house_test::point(p, 0, 0, 0, false));
    }
    objects.push_back({{"name", "Tutor"}, {"behaviours", {script}}});
    w.loadText(house_test::sceneOf(objects));
    // One frame runs before t0 is read, so the times given to at() count from the end of that
    // frame and not from the load.
    w.frame(kDt);
    t0 = w.runtime->clock().time();
  }
  game::HouseTutorial& tutor() { return *w.object("Tutor").behaviour<game::HouseTutorial>(); }
  // Takes a time since t0, not a length of time, so the calls in a test must ask for rising times.
  void at(double s) { w.runUntil(t0 + s, kDt); }
  // The names shown of the lesson parts, in kParts' order.
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    // activeSelf reads the part's own flag. startt and basicss are not in kParts, so the tests
    // check them separately.
    for (const std::string& p : kParts)
      if (w.object(p).activeSelf()) out.push_back(p);
    return out;
  }
};

TEST_F(HouseTutorial, OpensWithThreeLinesThenTheFirstLesson) {
  const std::pair<double, std::vector<std::string>> timeline[] = {
      {0.95, {}},
      {1.05, {"greetext"}},
      {3.05, {"greetext", "ittext"}},
      {6.05, {"greetext", "ittext", "lettext"}},
  };
  // The row at 0.95 s shows that nothing comes early; the others look 0.05 s after a line is due.
  // The rows add up because a line stays once shown.
  for (const auto& [t, parts] : timeline) {
    at(t);
    EXPECT_EQ(shown(), parts) << t;
  }
  // The checks at 9.95 and 10.05 bracket the swap of startt for basicss at 10 s; those at 10.95
  // and 11.05 bracket the first lesson.
  at(9.95);
  EXPECT_TRUE(w.object("startt").activeSelf());
  at(10.05);
  EXPECT_FALSE(w.object("startt").activeSelf());
  EXPECT_TRUE(w.object("basicss").activeSelf());
  at(10.95);
  EXPECT_FALSE(w.object("next1").activeSelf());
  at(11.05);
  EXPECT_EQ(shown(), (std::vector<std::string>{"greetext", "ittext", "lettext", "player", "abitplayer", "next1"}));
}

TEST_F(HouseTutorial, EachControlLeadsToTheNextLessonAndTheLightsMarksItDone) {
  at(11.05);
  const std::vector<std::string> opening = {"greetext", "ittext", "lettext"};
  // Puts a lesson's parts after the three opening lines, which stay up throughout. Nothing is
  // sorted here: the result fits shown() because those lines head kParts and the callers list the
  // rest in its order.
  auto with = [&](std::vector<std::string> parts) {
    std::vector<std::string> all = opening;
    all.insert(all.end(), parts.begin(), parts.end());
    return all;
  };
  tutor().indictutor();
  EXPECT_EQ(shown(), with({"player", "abitindic", "indic", "next1", "next2"}));
  // The enemy takes the player's place here, while indic and the earlier next controls stay.
  tutor().enemytutor();
  EXPECT_EQ(shown(), with({"enemy", "abitenemy", "indic", "next1", "next2", "next3"}));
  tutor().practice();
  EXPECT_EQ(shown(), with({"enemy", "oobject", "abitobject", "indic", "next1", "next2", "next3", "next4"}));
  tutor().interf();
  EXPECT_EQ(shown(), with({"enemy", "minimap", "oobject", "abitminimap", "indic", "next1", "next2", "next3", "next4", "next5"}));
  // Still 0 after four lessons, so the 1 read below can come only from interfsun().
  EXPECT_EQ(w.prefs->getFloat("tutorialnum"), 0);
  tutor().interfsun();
  EXPECT_EQ(shown(),
            with({"enemy", "sun", "oobject", "abitsun", "indic", "next1", "next2", "next3", "next4", "next5", "next6"}));
  EXPECT_EQ(w.prefs->getFloat("tutorialnum"), 1);
  EXPECT_TRUE(tutor().done());
}

}  // namespace
