// One throw through input alone: in the first location with a fresh save, the start button, then
// a finger that takes the barrel lying by the castle, carries it up the field and lets go above
// the walker of wave 1 while it still stands where its group was released. The barrel falls on
// it, the walker dies and the director moves on to wave 2. Let go beside the walker, the barrel
// only lands on the ground and wave 1 goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace {
using nlohmann::json;

struct Drop {
  const char* name;
  float x, y;         // where the finger lets go, from the bottom-left of the screen
  float wave, alive;  // what the save holds 9 s in
};
void PrintTo(const Drop& d, std::ostream* os) { *os << d.name; }

// The barrel lies at (6, 0.5, 6.5), on the screen at (0.823, 0.428) through the battle camera;
// the walker of wave 1 stands at (-5.25, 0, 30) from 3 s to 5.5 s. A carried thing hangs at the
// screen point (finger x, twice the finger y) at a depth of 1.5 times the camera's height, so a
// finger at (0.280, 0.483) holds the barrel above the walker.
std::string script(const Drop& d) {
  std::string s = R"({"t":1.0,"press":"StartButton"}
{"t":3.0,"pointer":"down","x":0.823,"y":0.428}
{"t":3.1,"pointer":"move","x":0.64,"y":0.447}
{"t":3.2,"pointer":"move","x":0.46,"y":0.465}
)";
  s += R"({"t":3.3,"pointer":"move","x":)" + std::to_string(d.x) + R"(,"y":)" + std::to_string(d.y) + "}\n";
  s += R"({"t":3.7,"pointer":"up"})" "\n";
  return s;
}

class GrabAndDrop : public ::testing::TestWithParam<Drop> {};

TEST_P(GrabAndDrop, TheBarrelDecidesTheWave) {
  const Drop& d = GetParam();
  e2e::TempDir dir;
  e2e::writeFile(dir.file("drop.jsonl"), script(d));
  auto r = e2e::run(e2e::kGame, {"--headless", "--scene", "FirstLocation", "--save", dir.file("new.sqlite3"), "--input",
                                 dir.file("drop.jsonl"), "--seconds", "9", "--log", dir.file("log.jsonl"), "--report"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json report = e2e::lastJsonLine(r.out);
  EXPECT_EQ(report["errors"], 0);
  EXPECT_EQ(report["prefs"]["TutorialNum"], (json{{"float", 1}})) << "the barrel was grabbed";
  EXPECT_EQ(report["prefs"]["wave"], (json{{"float", d.wave}}));
  EXPECT_EQ(report["prefs"]["ZombieAlive"], (json{{"float", d.alive}}));
  for (const json& line : e2e::jsonLines(e2e::readFile(dir.file("log.jsonl")))) {
    EXPECT_NE(line.value("event", ""), "warning") << line.dump();
    EXPECT_NE(line.value("text", ""), "hit") << "no walker reached the castle";
  }
}

INSTANTIATE_TEST_SUITE_P(Throws, GrabAndDrop,
                         ::testing::Values(Drop{"AboveTheWalker", 0.280f, 0.483f, 2, 2},
                                           Drop{"BesideTheWalker", 0.55f, 0.483f, 1, 1}),
                         [](const ::testing::TestParamInfo<Drop>& p) { return std::string(p.param.name); });

// The README's input example works as written: from the default start it ends wave 1.
TEST(ReadmeExample, TheInputScriptFromTheDefaultStartEndsTheFirstWave) {
  const std::string readme = e2e::readFile(std::string(CD_SOURCE_DIR) + "/README.md");
  const auto intro = readme.find("presses PLAY, takes the barrel");
  ASSERT_NE(intro, std::string::npos) << "the README's input example moved";
  const auto open = readme.find("```\n", intro);
  const auto close = readme.find("```", open + 4);
  ASSERT_NE(close, std::string::npos);
  e2e::TempDir dir;
  e2e::writeFile(dir.file("throw.jsonl"), readme.substr(open + 4, close - open - 4));
  auto r = e2e::run(e2e::kGame, {"--headless", "--save", dir.file("new.sqlite3"), "--input", dir.file("throw.jsonl"),
                                 "--seconds", "10", "--report"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json report = e2e::lastJsonLine(r.out);
  EXPECT_EQ(report["scene"], "FirstLocation");
  EXPECT_EQ(report["prefs"]["wave"], (json{{"float", 2}})) << "the barrel fell on the first walker";
  EXPECT_EQ(report["errors"], 0);
}

}  // namespace
