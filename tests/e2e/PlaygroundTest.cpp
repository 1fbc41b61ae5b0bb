// The prototypes playground ("third") through the command line, played by scripted input at a
// person's pace: the gun range's shots and reload, the corners' tabs, a drag in the yard, strokes
// on the chalkboard, the way back to the menu, and what --describe says of the prototypes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace {
using nlohmann::json;

const json* objectAt(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

int countNamed(const json& dump, const std::string& name) {
  int n = 0;
  for (const json& o : dump["objects"]) n += o["name"] == name ? 1 : 0;
  return n;
}

struct Played {
  e2e::Result result;
  std::vector<json> dumps;
  std::vector<json> log;
};

// Runs "third" headless with this input script, dumping the scene at the given times (a run that
// fails leaves no dumps: the caller checks its exit first).
Played play(const std::string& script, const std::vector<std::string>& dumpTimes, double seconds,
            std::vector<std::string> extra = {}) {
  e2e::TempDir dir;
  e2e::writeFile(dir.file("in.jsonl"), script);
  std::vector<std::string> args = {"--headless", "--scene", "third", "--save", dir.file("s.sqlite3"), "--input",
                                   dir.file("in.jsonl"), "--log", dir.file("log.jsonl"), "--seconds",
                                   std::to_string(seconds), "--report"};
  std::vector<std::string> files;
  for (std::size_t i = 0; i < dumpTimes.size(); ++i) {
    std::string file = dir.file("dump");
    file += std::to_string(i);
    file += ".json";
    files.push_back(file);
    args.push_back("--dump");
    args.push_back(file + "@" + dumpTimes[i]);
  }
  args.insert(args.end(), extra.begin(), extra.end());
  Played p;
  p.result = e2e::run(e2e::kGame, args);
  if (p.result.exitCode != 0) return p;
  for (const std::string& file : files) p.dumps.push_back(json::parse(e2e::readFile(file)));
  p.log = e2e::jsonLines(e2e::readFile(dir.file("log.jsonl")));
  return p;
}

// One line of an input script: the pointer (or the right mouse button) at x, y; the pointer's
// "up" has no place.
std::string pointer(double t, const char* what, double x, double y) {
  return json{{"t", t}, {"pointer", what}, {"x", x}, {"y", y}}.dump() + "\n";
}
std::string pointerUp(double t) { return json{{"t", t}, {"pointer", "up"}}.dump() + "\n"; }
std::string rightButton(double t, const char* state, double x, double y) {
  return json{{"t", t}, {"mouse", "right"}, {"state", state}, {"x", x}, {"y", y}}.dump() + "\n";
}
std::string click(double t, double x = 0.5, double y = 0.5) { return pointer(t, "down", x, y) + pointerUp(t + 0.08); }

TEST(Playground, TheRangesGunFiresBurstsOfThreeShowsWhatIsLeftAndReloadsOnR) {
  const std::string script = pointer(0.2, "move", 0.5, 0.5) + click(0.5) + click(1.0) + click(1.5) +
                             R"({"t":2.2,"key":"R","state":"down"})" "\n" R"({"t":2.3,"key":"R","state":"up"})" "\n";
  Played p = play(script, {"0.3", "2.1", "3.6"}, 3.7);
  ASSERT_EQ(p.result.exitCode, 0) << p.result.err;
  EXPECT_EQ(e2e::lastJsonLine(p.result.out)["errors"], 0);
  const json* before = objectAt(p.dumps[0], "Range/Card/Ammo/Count");
  ASSERT_TRUE(before);
  EXPECT_EQ((*before)["text"], "10/10");
  // Three pulls of three: 21 of 30 left, seven pulls of ten.
  EXPECT_EQ((*objectAt(p.dumps[1], "Range/Card/Ammo/Count"))["text"], "7/10");
  EXPECT_GE(countNamed(p.dumps[1], "Bullet(Clone)"), 9);  // and the sentry's own
  EXPECT_EQ((*objectAt(p.dumps[2], "Range/Card/Ammo/Count"))["text"], "10/10");
  // The sentry's pendulum fires its turret.
  int thrown = 0;
  for (const json& l : p.log) thrown += l.value("text", "") == "throw" ? 1 : 0;
  EXPECT_GE(thrown, 2);
}

TEST(Playground, TabsShowOneCornerAtATime) {
  const std::string script = R"({"t":0.3,"press":"FollowTab"})" "\n" R"({"t":1.0,"press":"OutlineTab"})" "\n";
  Played p = play(script, {"0.1", "0.6", "1.3"}, 1.4);
  ASSERT_EQ(p.result.exitCode, 0) << p.result.err;
  const char* corners[] = {"Range", "Followers", "Yard", "Studio", "Gallery"};
  const std::vector<std::string> shown = {"Range", "Followers", "Gallery"};
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (const char* c : corners) {
      const json* o = objectAt(p.dumps[i], c);
      ASSERT_TRUE(o) << c;
      EXPECT_EQ((*o)["activeSelf"], shown[i] == c) << "at dump " << i << ": " << c;
    }
  // The age booth told an age when its corner first woke.
  const json* age = objectAt(p.dumps[2], "Followers/Card/Age/Count");
  ASSERT_TRUE(age);
  EXPECT_EQ((*age)["text"].get<std::string>().rfind("AGE ", 0), 0u) << (*age)["text"];
  EXPECT_EQ(e2e::lastJsonLine(p.result.out)["errors"], 0);
}

TEST(Playground, TheRightButtonTakesTheYardsBallAndTheMouseMovesIt) {
  // The ball lies at (0.531, 0.398) of the yard's view.
  std::string script = R"({"t":0.3,"press":"DragTab"})" "\n" + pointer(0.8, "move", 0.531, 0.398) +
                       rightButton(1.0, "down", 0.531, 0.398);
  for (int i = 1; i <= 20; ++i) script += pointer(1.0 + 0.05 * i, "move", 0.531 + 0.006 * i, 0.398 + 0.004 * i);
  script += rightButton(2.2, "up", 0.65, 0.48);
  Played p = play(script, {"0.9", "2.1"}, 2.5);
  ASSERT_EQ(p.result.exitCode, 0) << p.result.err;
  bool taken = false;
  for (const json& l : p.log) taken = taken || l.value("text", "") == "Выбран объект: Ball";
  EXPECT_TRUE(taken);
  const json* a = objectAt(p.dumps[0], "Yard/Ball");
  const json* b = objectAt(p.dumps[1], "Yard/Ball");
  ASSERT_TRUE(a && b);
  EXPECT_GT((*b)["position"][0].get<double>() - (*a)["position"][0].get<double>(), 0.3);  // pushed to the right
  EXPECT_GT((*b)["position"][2].get<double>() - (*a)["position"][2].get<double>(), 0.1);  // and away
}

TEST(Playground, EachStrokeOnTheChalkboardIsANewLine) {
  std::string script = R"({"t":0.3,"press":"DrawTab"})" "\n";
  for (double start : {1.0, 2.0}) {
    script += pointer(start, "down", 0.3, 0.4);
    for (int i = 1; i <= 10; ++i) script += pointer(start + 0.04 * i, "move", 0.3 + 0.03 * i, 0.45);
    script += pointerUp(start + 0.5);
  }
  Played p = play(script, {"0.9", "1.8", "2.8"}, 2.9);
  ASSERT_EQ(p.result.exitCode, 0) << p.result.err;
  // The bee's own line, then one more with each stroke.
  EXPECT_EQ(countNamed(p.dumps[0], "ChalkLine(Clone)"), 1);
  EXPECT_EQ(countNamed(p.dumps[1], "ChalkLine(Clone)"), 2);
  EXPECT_EQ(countNamed(p.dumps[2], "ChalkLine(Clone)"), 3);
}

// A click that goes down on the interface is the interface's: the tabs and MENU fire no burst in
// the gun corner and start no line in the draw corner, and what the click presses still happens.
// The tabs along the bottom and MENU at the top left, 0..1 from the bottom-left.
struct InterfaceClick {
  const char* corner;    // the tab of the corner the click is made in
  const char* what;
  double x, y;           // where it goes down and up
  const char* shownAfter;  // the corner shown after it (empty: the menu opens)
};
void PrintTo(const InterfaceClick& c, std::ostream* os) { *os << c.corner << ", " << c.what; }

class OnTheInterface : public ::testing::TestWithParam<InterfaceClick> {};

TEST_P(OnTheInterface, AClickOnTheInterfaceDoesNothingInTheWorld) {
  const InterfaceClick& c = GetParam();
  const std::string script = json{{"t", 0.3}, {"press", c.corner}}.dump() + "\n" + pointer(0.6, "move", 0.5, 0.5) +
                             click(1.0, c.x, c.y);
  // Dumps before the click, while it is down and after it.
  Played p = play(script, {"0.9", "1.05", "1.5"}, 1.6);
  ASSERT_EQ(p.result.exitCode, 0) << p.result.err;
  const json &before = p.dumps[0], &down = p.dumps[1], &after = p.dumps[2];
  EXPECT_EQ(countNamed(down, "Bullet(Clone)") - countNamed(before, "Bullet(Clone)"), 0) << "no burst";
  EXPECT_EQ((*objectAt(down, "Range/Card/Ammo/Count"))["text"], "10/10");
  EXPECT_EQ(countNamed(down, "ChalkLine(Clone)"), countNamed(before, "ChalkLine(Clone)")) << "no line";
  if (*c.shownAfter) {
    EXPECT_EQ((*objectAt(after, c.shownAfter))["activeSelf"], true) << "the tab was pressed";
  } else {
    EXPECT_EQ(after["scene"], "menu") << "MENU was pressed";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Playground, OnTheInterface,
    ::testing::Values(InterfaceClick{"GunTab", "the GUN tab", 0.104, 0.049, "Range"},
                      InterfaceClick{"GunTab", "the FOLLOW tab", 0.302, 0.049, "Followers"},
                      InterfaceClick{"GunTab", "MENU", 0.106, 0.976, ""},
                      InterfaceClick{"DrawTab", "the DRAW tab", 0.698, 0.049, "Studio"},
                      InterfaceClick{"DrawTab", "the GUN tab", 0.104, 0.049, "Range"}));

// Pressed on the world, the same click fires (the gun) and draws (the chalkboard).
TEST(Playground, AClickOnTheWorldStillFiresAndDraws) {
  for (const char* corner : {"GunTab", "DrawTab"}) {
    SCOPED_TRACE(corner);
    const std::string script = json{{"t", 0.3}, {"press", corner}}.dump() + "\n" + pointer(0.6, "move", 0.5, 0.5) +
                               click(1.0, 0.5, 0.5);
    Played p = play(script, {"0.9", "1.5"}, 1.6);
    ASSERT_EQ(p.result.exitCode, 0) << p.result.err;
    const bool gun = std::string(corner) == "GunTab";
    EXPECT_EQ((*objectAt(p.dumps[1], "Range/Card/Ammo/Count"))["text"], gun ? "9/10" : "10/10");
    EXPECT_EQ(countNamed(p.dumps[1], "ChalkLine(Clone)") - countNamed(p.dumps[0], "ChalkLine(Clone)"), gun ? 0 : 1);
  }
}

TEST(Playground, TheMenuButtonLeadsBackToTheMenu) {
  e2e::TempDir dir;
  auto r = e2e::run(e2e::kGame, {"--headless", "--scene", "third", "--save", dir.file("s.sqlite3"), "--press",
                                 "MenuButton@0.5", "--until-scene", "menu", "--seconds", "3"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(Playground, DescribeTellsWhatTheGunsAndTheDragsFieldsMean) {
  auto gun = e2e::run(e2e::kGame, {"--describe", "BulletBehavior"});
  ASSERT_EQ(gun.exitCode, 0) << gun.err;
  EXPECT_NE(gun.out.find("bulletPerTap"), std::string::npos);
  EXPECT_NE(gun.out.find("bullets fired by one pull"), std::string::npos) << gun.out;
  EXPECT_NE(gun.out.find("Reload()"), std::string::npos);
  auto drag = e2e::run(e2e::kGame, {"--describe", "draganddrop"});
  ASSERT_EQ(drag.exitCode, 0) << drag.err;
  EXPECT_NE(drag.out.find("handIcon"), std::string::npos);
  EXPECT_NE(drag.out.find("only objects lighter than this can be held"), std::string::npos) << drag.out;
}

}  // namespace
