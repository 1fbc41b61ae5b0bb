// The rescue missions through the command line: the bot wins the first and the save moves on to
// the second with the analytics events in order; it wins all three in a row twice round, the
// level numbers going on (#1 to #7), and from a save round the loop too; every mission waits behind
// its start panel, two minutes long if nobody plays; a mission lost (left alone after PLAY, or
// the gold carried into a guard's sight) shows its end panel and waits there until TRY AGAIN
// reloads it through its fade loader (with a not-completed event when a person made the catch);
// a barrel dropped on a pirate knocks it out and pays 10 while the gold does not, by hand-paced
// input; and a save naming no scene of the game opens the first mission with a warning.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>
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

// A save as the game writes it (a run of no frames makes the file), with one string key and the
// mission's number.
std::string saveWithMission(const e2e::TempDir& dir, const std::string& lvlName, float lvlNumber = 0) {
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
  const std::string number = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('LvlNumber', 'float', " + std::to_string(lvlNumber) + ")";
  sqlite3_exec(db, number.c_str(), nullptr, nullptr, nullptr);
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

TEST(Missions, TwiceRoundTheLoopTheLevelNumbersGoOnFromOneToSeven) {
  e2e::TempDir dir;
  const Played p = play(dir, {"--scene", "mission", "--autoplay", "--fps", "30", "--seconds", "100"});
  const auto scenes = scenesLoaded(p);
  ASSERT_GE(scenes.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 7),
            (std::vector<std::string>{"mission", "mission2", "mission3", "mission", "mission2", "mission3", "mission"}));
  std::vector<json> expected;
  for (int n = 1; n <= 7; ++n) {
    const std::string label = "Level #" + std::to_string(n);
    expected.push_back(started(label.c_str()));
    if (n < 7) expected.push_back(finished(true, label.c_str()));
  }
  ASSERT_GE(p.analytics.size(), expected.size());
  EXPECT_EQ(std::vector<json>(p.analytics.begin(), p.analytics.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_GE(p.report["prefs"]["LvlNumber"]["float"].get<float>(), 6);
  EXPECT_EQ(p.report["errors"], 0);
}

struct Numbered {
  const char* scene;  // the mission the save is on
  float lvlNumber;    // its number in the save
  const char* next;   // the mission the win opens
  const char* label;  // and its label
};
void PrintTo(const Numbered& n, std::ostream* os) { *os << n.scene << " as " << n.lvlNumber; }

class Numbering : public ::testing::TestWithParam<Numbered> {};

// A save round the loop: the won mission's next has the number after it, whatever number its
// bandit gives the next mission the first time round.
TEST_P(Numbering, AWinNumbersTheNextMissionOnFromTheOneWon) {
  const Numbered& n = GetParam();
  e2e::TempDir dir;
  const Played p = play(dir, {"--scene", n.scene, "--autoplay", "--until-scene", n.next, "--seconds", "120"},
                        saveWithMission(dir, n.scene, n.lvlNumber));
  ASSERT_EQ(p.exitCode, 0) << p.err;
  const std::string won = "Level #" + std::to_string(static_cast<int>(n.lvlNumber) + 1);
  EXPECT_EQ(p.analytics, (std::vector<json>{started(won.c_str()), finished(true, won.c_str()), started(n.label)}));
  EXPECT_EQ(p.report["prefs"]["LvlNumber"], (json{{"float", n.lvlNumber + 1}}));
  EXPECT_EQ(p.report["prefs"]["LvlName"], (json{{"string", n.next}}));
}

INSTANTIATE_TEST_SUITE_P(Missions, Numbering,
                         ::testing::Values(Numbered{"mission3", 2, "mission", "Level #4"},
                                           Numbered{"mission", 3, "mission2", "Level #5"},
                                           Numbered{"mission2", 4, "mission3", "Level #6"},
                                           Numbered{"mission", 9, "mission2", "Level #11"}),
                         [](const auto& p) { return std::string(p.param.scene) + "_" + std::to_string(static_cast<int>(p.param.lvlNumber)); });

class WaitsForPlay : public ::testing::TestWithParam<const char*> {};

// Two minutes on the start panel: nothing walks, nothing is lost, nothing reloads.
TEST_P(WaitsForPlay, TwoMinutesWithoutInputLeaveTheMissionAtItsStartPanel) {
  e2e::TempDir dir;
  const std::string early = dir.file("early.json"), late = dir.file("late.json");
  const Played p = play(dir, {"--scene", GetParam(), "--seconds", "120", "--dump", early + "@0.1", "--dump", late + "@119.9"});
  EXPECT_EQ(scenesLoaded(p), std::vector<std::string>{GetParam()});
  EXPECT_EQ(p.analytics, std::vector<json>{started("Level #1")});
  const json before = json::parse(e2e::readFile(early)), after = json::parse(e2e::readFile(late));
  std::map<std::string, json> then;
  for (const json& o : before["objects"]) then[o["path"]] = o;
  int walkers = 0;
  for (const json& o : after["objects"]) {
    const std::string path = o["path"];
    if (path == "HUD/StartPanel/Panel/StartButton") {
      EXPECT_TRUE(o["button"]["pressable"].get<bool>());
    }
    const bool walker = (path.rfind("Guards/", 0) == 0 && path.find('/', 7) == std::string::npos) || path == "Bandit";
    if (!walker) continue;
    ++walkers;
    EXPECT_EQ(o["position"], then[path]["position"]) << path << " walked behind the start panel";
  }
  EXPECT_GE(walkers, 3);
  EXPECT_LT(p.report["timeScale"].get<double>(), 1e-4) << "frozen behind the panel, as a battle is";
  EXPECT_EQ(p.report["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(Missions, WaitsForPlay, ::testing::Values("mission", "mission2", "mission3"),
                         [](const auto& p) { return std::string(p.param); });

struct Loss {
  const char* name;
  const char* scene;
  const char* how;            // "" left alone after PLAY, else the input script's lines after PLAY
  double panelBy;             // the end panel is up by then
  std::vector<json> events;   // what the analytics file holds until TRY AGAIN
};
void PrintTo(const Loss& l, std::ostream* os) { *os << l.name; }

class Lost : public ::testing::TestWithParam<Loss> {};

// The gold carried from beside the player of market day up into the town guard's sight: he runs
// at the player and catches him.
const char* const kIntoTheGuardsSight =
    R"({"t":2.0,"pointer":"down","x":0.85,"y":0.39}
{"t":2.15,"pointer":"move","x":0.8,"y":0.4}
{"t":2.3,"pointer":"move","x":0.75,"y":0.41}
{"t":2.45,"pointer":"move","x":0.7,"y":0.42}
{"t":2.6,"pointer":"move","x":0.65,"y":0.43}
{"t":2.75,"pointer":"move","x":0.6,"y":0.44}
{"t":4.25,"pointer":"up"}
)";

// The end panel comes up and stays: no reload behind it. TRY AGAIN (half a second after the
// panel was looked at) shows the fade loader's panel, and the mission opens again a second later.
TEST_P(Lost, TheEndPanelComesUpAndTheMissionWaitsForTryAgain) {
  const Loss& l = GetParam();
  e2e::TempDir dir;
  const double tryAgain = l.panelBy + 0.5;
  const std::string script = dir.file("input.jsonl"), panel = dir.file("panel.json"), fading = dir.file("fading.json");
  e2e::writeFile(script, std::string(R"({"t":1.0,"press":"StartButton"})") + "\n" + l.how +
                             R"({"t":)" + std::to_string(tryAgain) + R"(,"press":"RestartButton"})" + "\n");
  const Played p = play(dir, {"--scene", l.scene, "--input", script, "--seconds", std::to_string(tryAgain + 3), "--dump",
                              panel + "@" + std::to_string(l.panelBy), "--dump", fading + "@" + std::to_string(tryAgain + 0.5)});
  ASSERT_EQ(p.exitCode, 0) << p.err;
  const json atPanel = json::parse(e2e::readFile(panel)), atFading = json::parse(e2e::readFile(fading));
  std::map<std::string, json> shown;
  for (const json& o : atPanel["objects"]) shown[o["path"]] = o;
  EXPECT_TRUE(shown["HUD/EndCont"]["activeInHierarchy"].get<bool>()) << "no end panel";
  EXPECT_EQ(shown["HUD/EndCont/Title/Text"].value("text", ""), "Mission failed");
  EXPECT_TRUE(shown["HUD/EndCont/RestartButton"]["button"]["pressable"].get<bool>());
  bool loading = false;
  for (const json& o : atFading["objects"])
    if (o["path"] == "LoadingCanvas/LoadingPanel") loading = o["activeInHierarchy"];
  EXPECT_TRUE(loading) << "TRY AGAIN hands over to the fade loader";
  std::vector<double> loads;
  for (const json& line : p.log)
    if (line.value("event", "") == "scene-loaded") loads.push_back(line["time"]);
  ASSERT_EQ(loads.size(), 2u) << "the mission reloaded by itself, or not after TRY AGAIN";
  EXPECT_GT(loads[1], tryAgain + 0.9) << "it reloaded before TRY AGAIN and the loader's second";
  std::vector<json> expected = l.events;
  expected.push_back(started("Level #1"));  // the mission begins again
  EXPECT_EQ(p.analytics, expected);
  EXPECT_EQ(p.report["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Missions, Lost,
    ::testing::Values(Loss{"Blackbeard_catches_the_bandit", "mission", "", 60, {started("Level #1")}},
                      Loss{"the_sheriff_catches_the_bandit", "mission2", "", 60, {started("Level #1"), finished(false, "Level #1")}},
                      Loss{"the_town_guard_catches_the_player", "mission2", kIntoTheGuardsSight, 10,
                           {started("Level #1"), finished(false, "Level #1")}},
                      Loss{"the_lookout_catches_the_bandit", "mission3", "", 60, {started("Level #1")}}),
    [](const auto& p) { return std::string(p.param.name); });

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

