// The battle's tools as a player meets them, through the command line: the chosen tool's button
// shows from the moment the wave reaches 11, whether the field by night opened at wave 11 or the
// wave came while it ran; and each tool, put down by a tap on its button and a tap on the road in
// front of wave 11 with nothing thrown, does what its card says: the fire burns the walkers that
// come through it, the barrier holds them, the decoy bursts those it meets.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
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
using e2e::Played;
using e2e::shown;

struct Tool {
  const char* name;     // for the test's name
  float number;         // "ChooseToolNum"
  const char* owned;    // its owned flag
  const char* button;   // its button in the tools panel
  const char* placed;   // the name of a placed copy
};
void PrintTo(const Tool& t, std::ostream* os) { *os << t.name; }

const Tool kFire{"fire", 1, "fireBuy", "fireBut", "6_FireOrig(Clone)"};
const Tool kBarrier{"barrier", 2, "barrierBuy", "barrierBut", "5_barrierOrig(Clone)"};
const Tool kDecoy{"decoy", 3, "decoyBuy", "whitemanBut", "whiteman(Clone)"};

// A save at this wave with the tool taken and chosen, the introductions seen.
std::string saveWithTool(const e2e::TempDir& dir, float wave, const Tool& tool) {
  return e2e::saveWith(dir, "save", {{"wave", wave}, {"CreepNum", 1}, {"BigZombieNum", 1},
                                     {"ChooseToolNum", tool.number}, {tool.owned, 1}});
}

// The wave the battle's label shows ("Level #11"), 0 if none.
int waveShown(const Dump& d) {
  static const std::regex level("Level #([0-9]+)");
  std::smatch m;
  const std::string text = at(d, "HUD/LevelText").value("text", "");
  return std::regex_search(text, m, level) ? std::stoi(m[1]) : 0;
}

const std::string kPanel = "Tools/toolsPanel/";

std::string toolName(const ::testing::TestParamInfo<Tool>& p) { return p.param.name; }

class ToolsPanel : public ::testing::TestWithParam<Tool> {};

// The bot plays wave 10 of the field by night out; the panel and the chosen button come with 11.
TEST_P(ToolsPanel, ShowsFromTheMomentTheWaveReachesElevenInsideTheField) {
  const Tool& tool = GetParam();
  e2e::TempDir dir;
  std::vector<double> times;
  for (double t = 2; t <= 44; t += 2) times.push_back(t);
  const Played r = e2e::play(dir, saveWithTool(dir, 10, tool), "SecondLocation", {}, times, 44.5, {"--autoplay"});
  const std::string button = kPanel + tool.button;
  bool sawTen = false, sawEleven = false;
  for (std::size_t i = 0; i < r.dumps.size(); ++i) {
    const Dump& d = r.dumps[i];
    if (at(d, ".")["scene"] != "SecondLocation") break;
    const int wave = waveShown(d);
    SCOPED_TRACE("at " + std::to_string(times[i]) + " s, Level #" + std::to_string(wave));
    sawTen = sawTen || wave == 10;
    sawEleven = sawEleven || wave == 11;
    EXPECT_EQ(shown(d, "Tools/toolsPanel"), wave >= 11);
    EXPECT_EQ(shown(d, button), wave >= 11);
    if (wave >= 11) {
      EXPECT_TRUE(at(d, button)["button"]["pressable"]);
    }
  }
  EXPECT_TRUE(sawTen && sawEleven) << "the run went from wave 10 to wave 11 in the field by night";
}

INSTANTIATE_TEST_SUITE_P(Battle, ToolsPanel, ::testing::Values(kFire, kBarrier, kDecoy), toolName);

// Screen points (0..1 from the bottom-left) of the field by night: the tools panel's button, and
// the road 15 m before the castle, in the middle.
constexpr double kButton[] = {0.833, 0.177};
constexpr double kRoad[] = {0.5, 0.6};
constexpr int kWaveElevenWalkers = 8;
constexpr double kLate = 20;  // the walkers have come down the road to the tool by then

std::string line(double t, const char* phase, const double* where = nullptr) {
  json j{{"t", t}, {"pointer", phase}};
  if (where) {
    j["x"] = where[0];
    j["y"] = where[1];
  }
  return j.dump() + "\n";
}

struct Placed {
  const Tool* tool;  // none: nothing is put down
  int killedAtLeast;
  bool holds;        // walkers stand at it
};
void PrintTo(const Placed& p, std::ostream* os) { *os << (p.tool ? p.tool->name : "nothing"); }

// The walkers of wave 11 still up (they share one path: they are told apart by their order).
std::vector<json> walkers(const json& dump) {
  std::vector<json> out;
  for (const json& o : dump["objects"])
    if (o["path"] == "Waves/wave11/Zombie" && o["activeInHierarchy"]) out.push_back(o);
  return out;
}

std::vector<json> named(const json& dump, const std::string& name) {
  std::vector<json> out;
  for (const json& o : dump["objects"])
    if (o["name"] == name) out.push_back(o);
  return out;
}

double flatDistance(const json& a, const json& b) {
  return std::hypot(a[0].get<double>() - b[0].get<double>(), a[2].get<double>() - b[2].get<double>());
}

std::string placedName(const ::testing::TestParamInfo<Placed>& p) { return p.param.tool ? p.param.tool->name : "nothing"; }

class OnTheRoad : public ::testing::TestWithParam<Placed> {};

TEST_P(OnTheRoad, AToolPutDownInFrontOfWaveElevenDoesWhatItsCardSays) {
  const Placed& c = GetParam();
  const Tool& tool = c.tool ? *c.tool : kDecoy;
  e2e::TempDir dir;
  std::string script = R"({"t":1.0,"press":"StartButton"})" "\n";
  if (c.tool) script += line(6.0, "down", kButton) + line(6.1, "up") + line(6.6, "down", kRoad) + line(6.7, "up");
  e2e::writeFile(dir.file("tool.jsonl"), script);
  const std::vector<double> times{5.5, 7.0, kLate, kLate + 2};
  std::vector<std::string> args{"--headless", "--save", saveWithTool(dir, 11, tool), "--scene", "SecondLocation",
                                "--input", dir.file("tool.jsonl"), "--seconds", std::to_string(kLate + 2.5), "--report"};
  auto dumpFile = [&](std::size_t i) {
    std::string name = std::to_string(i);  // built in steps: GCC 12 warns wrongly of a "d" + text
    name += ".json";
    return dir.file(name);
  };
  for (std::size_t i = 0; i < times.size(); ++i) args.insert(args.end(), {"--dump", dumpFile(i) + "@" + std::to_string(times[i])});
  const e2e::Result r = e2e::run(e2e::kGame, args);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json report = e2e::lastJsonLine(r.out);
  EXPECT_EQ(report["errors"], 0);
  std::vector<json> d;
  for (std::size_t i = 0; i < times.size(); ++i) d.push_back(json::parse(e2e::readFile(dumpFile(i))));

  EXPECT_EQ(walkers(d[0]).size(), std::size_t(kWaveElevenWalkers)) << "wave 11 is out";
  const std::vector<json> put = named(d[1], tool.placed);
  ASSERT_EQ(put.size(), c.tool ? 1u : 0u);
  EXPECT_EQ(named(d[3], tool.placed).size(), put.size()) << "what is put down stands until the wave is over";
  EXPECT_EQ(report["prefs"]["wave"]["float"], 11) << "the wave is still on";
  const int killed = kWaveElevenWalkers - report["prefs"]["ZombieAlive"]["float"].get<int>();
  EXPECT_GE(killed, c.killedAtLeast);
  if (c.killedAtLeast == 0) {
    EXPECT_EQ(killed, 0) << "what does not kill leaves the wave whole";
  }
  if (c.holds) {
    // Walkers at the barrier stand there, the same two seconds later.
    const std::vector<json> late = walkers(d[2]), later = walkers(d[3]);
    ASSERT_EQ(late.size(), later.size());
    int held = 0;
    for (std::size_t i = 0; i < late.size(); ++i)
      if (flatDistance(late[i]["position"], put[0]["position"]) < 2.5 &&
          flatDistance(later[i]["position"], late[i]["position"]) < 0.05)
        ++held;
    EXPECT_GE(held, 1) << "a walker stands at the barrier";
  }
}

INSTANTIATE_TEST_SUITE_P(Battle, OnTheRoad,
                         ::testing::Values(Placed{nullptr, 0, false}, Placed{&kFire, 1, false},
                                           Placed{&kBarrier, 0, true}, Placed{&kDecoy, 1, false}),
                         placedName);

}  // namespace
