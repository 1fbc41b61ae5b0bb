// The rescue missions through the command line: the bot wins the first and the save moves on to
// the second with the analytics events in order; it wins all three in a row; a mission left
// alone after PLAY is lost within a minute and reloads through its fade loader (with a
// not-completed event when a person made the catch); a barrel dropped on a pirate knocks it out
// and pays 10 while the gold does not, by hand-paced input; and a save naming no scene of the
// game opens the first mission with a warning.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace {
using nlohmann::json;

struct Played {
  int exitCode = -1;
  json report;
  std::vector<json> log;
  std::vector<json> analytics;
  std::string err;
};

// A save as the game writes it (a run of no frames makes the file), with one string key.
std::string saveWithMission(const e2e::TempDir& dir, const std::string& lvlName) {
  const std::string save = dir.file("stored.sqlite3");
  auto made = e2e::run(e2e::kGame, {"--headless", "--save", save, "--seconds", "0"});
  EXPECT_EQ(made.exitCode, 0) << made.err;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* put = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('LvlName', 'string', ?)", -1, &put, nullptr);
  sqlite3_bind_text(put, 1, lvlName.c_str(), -1, SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(put), SQLITE_DONE) << sqlite3_errmsg(db);
  sqlite3_finalize(put);
  sqlite3_exec(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('AssignMission', 'float', 1.0)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return save;
}

Played play(const e2e::TempDir& dir, std::vector<std::string> args, const std::string& save = "") {
  const std::string log = dir.file("log.jsonl"), analytics = dir.file("analytics.jsonl");
  std::vector<std::string> all{"--headless", "--save", save.empty() ? dir.file("save.sqlite3") : save,
                               "--log", log, "--analytics", analytics, "--report"};
  all.insert(all.end(), args.begin(), args.end());
  auto r = e2e::run(e2e::kGame, all);
  Played p;
  p.exitCode = r.exitCode;
  p.err = r.err;
  p.report = e2e::lastJsonLine(r.out);
  p.log = e2e::jsonLines(e2e::readFile(log));
  p.analytics = e2e::jsonLines(e2e::readFile(analytics));
  for (json& line : p.analytics) {
    EXPECT_TRUE(line.contains("time")) << line.dump();
    line.erase("time");
  }
  return p;
}

std::vector<std::string> scenesLoaded(const Played& p) { return e2e::scenesLoaded(p.log); }

json started(const char* label) { return {{"event", "game_started"}, {"label", label}}; }
json finished(bool completed, const char* label) {
  return {{"event", "game_finished"}, {"completed", completed}, {"score", 0}, {"label", label}};
}

TEST(Missions, TheBotWinsTheFirstAndTheSaveMovesOnToTheSecond) {
  e2e::TempDir dir;
  const Played p = play(dir, {"--scene", "mission", "--autoplay", "--until-scene", "mission2", "--seconds", "120"});
  ASSERT_EQ(p.exitCode, 0) << "the second mission did not come: " << p.err;
  EXPECT_EQ(p.analytics, (std::vector<json>{started("Level #1"), finished(true, "Level #1"), started("Level #2")}));
  EXPECT_EQ(p.report["prefs"]["LvlNumber"], (json{{"float", 1}}));
  EXPECT_EQ(p.report["prefs"]["LvlName"], (json{{"string", "mission2"}}));
  EXPECT_EQ(p.report["prefs"]["AssignMission"], (json{{"float", 1}}));
  EXPECT_EQ(p.report["errors"], 0);
  int planned = 0;
  for (const json& line : p.log) planned += line.value("text", "") == "bot: planner mission";
  EXPECT_EQ(planned, 2) << "the mission planner plays both missions";
}

TEST(Missions, TheBotWinsAllThreeInARowAndTheFirstComesBackAsLevelFour) {
  e2e::TempDir dir;
  const Played p = play(dir, {"--scene", "mission", "--autoplay", "--fps", "30", "--seconds", "90"});
  const auto scenes = scenesLoaded(p);
  ASSERT_GE(scenes.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 4),
            (std::vector<std::string>{"mission", "mission2", "mission3", "mission"}));
  ASSERT_GE(p.analytics.size(), 7u);
  EXPECT_EQ(std::vector<json>(p.analytics.begin(), p.analytics.begin() + 7),
            (std::vector<json>{started("Level #1"), finished(true, "Level #1"), started("Level #2"),
                               finished(true, "Level #2"), started("Level #3"), finished(true, "Level #3"),
                               started("Level #4")}));
  EXPECT_EQ(p.report["errors"], 0);
}

struct LeftAlone {
  const char* scene;
  std::vector<json> events;  // what the analytics file holds after the loss
};
void PrintTo(const LeftAlone& l, std::ostream* os) { *os << l.scene; }

class Alone : public ::testing::TestWithParam<LeftAlone> {};

TEST_P(Alone, AMissionLeftAloneAfterPlayIsLostWithinAMinuteAndReloadsThroughItsFadeLoader) {
  e2e::TempDir dir;
  const std::string scene = GetParam().scene;
  const Played p = play(dir, {"--scene", scene, "--press", "StartButton@1", "--seconds", "61"});
  double reloaded = -1;
  for (const json& line : p.log)
    if (line.value("event", "") == "scene-loaded" && line["scene"] == scene && line["frame"] > 0 && reloaded < 0)
      reloaded = line["time"];
  EXPECT_GT(reloaded, 10) << "no reload within a minute, or one long before a person could play";
  std::vector<json> events = p.analytics;
  events.resize(std::min(events.size(), GetParam().events.size() + 1));
  std::vector<json> expected = GetParam().events;
  expected.push_back(started("Level #1"));  // the reloaded mission begins again
  EXPECT_EQ(events, expected);
  EXPECT_EQ(p.report["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Missions, Alone,
    ::testing::Values(LeftAlone{"mission", {started("Level #1")}},  // Blackbeard, a pirate, catches the bandit
                      LeftAlone{"mission2", {started("Level #1"), finished(false, "Level #1")}}),  // the sheriff
    [](const auto& p) { return std::string(p.param.scene); });

TEST(Missions, TheFadeLoaderShowsItsPanelASecondBeforeTheReload) {
  e2e::TempDir dir;
  // The sheriff of market day catches the bandit, and the fade loader starts at once.
  const Played p = play(dir, {"--scene", "mission2", "--press", "StartButton@1", "--seconds", "61"});
  double caught = -1, reloaded = -1;
  for (const json& line : p.log) {
    if (line.value("text", "") == "Baaam" && line["time"] > 0.5 && caught < 0) caught = line["time"];
    if (line.value("event", "") == "scene-loaded" && line["frame"] > 0 && reloaded < 0) reloaded = line["time"];
  }
  ASSERT_GT(caught, 0);
  EXPECT_NEAR(reloaded - caught, 1.0, 0.15) << "the loader's second, then the scene switches";
  const std::string dump = dir.file("fading.json");
  const Played again = play(dir, {"--scene", "mission2", "--press", "StartButton@1", "--seconds",
                                  std::to_string(caught + 0.5), "--dump", dump});
  bool panel = false;
  const json fading = json::parse(e2e::readFile(dump));
  for (const json& o : fading["objects"])
    if (o.value("path", "") == "LoadingCanvas/LoadingPanel") panel = o["activeSelf"];
  EXPECT_TRUE(panel);
}

// Hand-paced: PLAY, then the finger takes a thing at `from` and carries it over a few tenths of a
// second along `way`, holds it over the pirate by the pier and lets go.
std::string carry(std::vector<std::pair<double, double>> way) {
  std::string s = "{\"t\":1.0,\"press\":\"StartButton\"}\n";
  double t = 2.0;
  s += "{\"t\":2.0,\"pointer\":\"down\",\"x\":" + std::to_string(way[0].first) + ",\"y\":" + std::to_string(way[0].second) + "}\n";
  for (std::size_t i = 1; i < way.size(); ++i) {
    t += 0.12;
    s += "{\"t\":" + std::to_string(t) + ",\"pointer\":\"move\",\"x\":" + std::to_string(way[i].first) +
         ",\"y\":" + std::to_string(way[i].second) + "}\n";
  }
  s += "{\"t\":" + std::to_string(t + 0.5) + ",\"pointer\":\"up\"}\n";
  return s;
}

struct Dropped {
  const char* what;
  std::vector<std::pair<double, double>> way;
  bool knocksOut;
  float money;
};
void PrintTo(const Dropped& d, std::ostream* os) { *os << d.what; }

class DropOnAPirate : public ::testing::TestWithParam<Dropped> {};

TEST_P(DropOnAPirate, ABarrelKnocksThePirateOutAndPaysTenTheGoldDoesNot) {
  e2e::TempDir dir;
  const std::string script = dir.file("input.jsonl");
  e2e::writeFile(script, carry(GetParam().way));
  const std::string dump = dir.file("after.json");
  const Played p = play(dir, {"--scene", "mission", "--input", script, "--seconds", "5", "--dump", dump});
  ASSERT_EQ(p.exitCode, 0) << p.err;
  bool guard = false, body = false;
  const json after = json::parse(e2e::readFile(dump));
  for (const json& o : after["objects"]) {
    guard = guard || o.value("path", "") == "Guards/PirateGuard";
    body = body || o.value("name", "") == "PirateKnockedOut(Clone)";
  }
  EXPECT_EQ(guard, !GetParam().knocksOut);
  EXPECT_EQ(body, GetParam().knocksOut);
  const json money = p.report["prefs"].value("money", json{{"float", 0}});
  EXPECT_EQ(money, (json{{"float", GetParam().money}}));
  EXPECT_EQ(p.report["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Missions, DropOnAPirate,
    ::testing::Values(
        // The red barrel beside the player, carried up to the pirate by the pier.
        Dropped{"barrel", {{0.678, 0.433}, {0.69, 0.436}, {0.705, 0.44}, {0.72, 0.444}, {0.738, 0.447}}, true, 10},
        // The gold, round the bandit (its zone would take it) and up to the same pirate.
        Dropped{"gold", {{0.331, 0.451}, {0.45, 0.43}, {0.6, 0.43}, {0.75, 0.45}, {0.82, 0.55}, {0.85, 0.65}, {0.857, 0.732}},
                false, 0}),
    [](const auto& p) { return std::string(p.param.what); });

// The menu's MISSIONS button opens the mission the save is on, behind a loading bar.
TEST(Missions, TheMenusMissionsButtonOpensTheCurrentMission) {
  for (const char* stored : {"", "mission3"}) {
    e2e::TempDir dir;
    const std::string save = *stored ? saveWithMission(dir, stored) : "";
    const Played p = play(dir, {"--scene", "menu", "--press", "MissionButton@0.5", "--seconds", "3"}, save);
    const std::string opens = *stored ? stored : "mission";
    EXPECT_EQ(scenesLoaded(p), (std::vector<std::string>{"menu", opens})) << stored;
    EXPECT_EQ(p.report["errors"], 0);
  }
}

TEST(Missions, ASavedMissionThatIsNoSceneOpensTheFirstWithAWarning) {
  e2e::TempDir dir;
  const Played p = play(dir, {"--scene", "menu", "--press", "MissionButton@0.5", "--seconds", "3"}, saveWithMission(dir, "../x"));
  ASSERT_EQ(p.exitCode, 0) << p.err;
  EXPECT_EQ(p.report["scene"], "mission");
  EXPECT_EQ(scenesLoaded(p), (std::vector<std::string>{"menu", "mission"}));
  bool warned = false;
  for (const json& line : p.log)
    warned = warned || (line.value("event", "") == "warning" &&
                        line.value("message", "").find("the saved mission \"../x\" is not a scene of the game") != std::string::npos);
  EXPECT_TRUE(warned);
  EXPECT_NE(p.err.find("../x"), std::string::npos) << "the warning shows on the terminal too";
  EXPECT_EQ(p.report["errors"], 0);
}

// The analytics file is written beside the save unless --analytics names one, which may never be
// the save, its companions or the input script.
TEST(Analytics, GoBesideTheSaveByDefaultAndNeverInThePlaceOfTheSave) {
  e2e::TempDir dir;
  const std::string save = dir.file("save.sqlite3");
  auto r = e2e::run(e2e::kGame, {"--headless", "--save", save, "--scene", "mission", "--seconds", "0.1"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto lines = e2e::jsonLines(e2e::readFile(dir.file("analytics.jsonl")));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "game_started");
  EXPECT_EQ(lines[0]["label"], "Level #1");

  const std::string kept = e2e::readFile(save);
  for (const std::string& target : {save, save + "-wal"}) {
    auto refused = e2e::run(e2e::kGame, {"--headless", "--save", save, "--analytics", target, "--scene", "mission", "--seconds", "0.1"});
    EXPECT_EQ(refused.exitCode, 2) << target;
    EXPECT_NE(refused.err.find("--analytics"), std::string::npos) << refused.err;
  }
  EXPECT_EQ(e2e::readFile(save), kept);
}

}  // namespace

