// The exploration run ("first") through the command line. The first run ever shows the TV room
// on both labels; hand-paced taps lead the boy through the first door, where the record label
// says the corridor comes next, and on to the hall, where the joystick takes over and a push up
// the stick runs the dog on; a record of 5 is kept when the run passes checker3; the bot runs
// the whole way to the goal, the record becomes 8 and CONTINUE leads to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/DumpQuery.h"
#include "e2e/Run.h"
#include "e2e/Saves.h"

namespace {
using nlohmann::json;

const std::string kRLevel = "HUD/Top/RLevel";
const std::string kHiLevel = "HUD/Top/HiLevel";

struct RunOf {
  e2e::TempDir dir;
  e2e::Result result;
  std::string save = dir.file("save.sqlite3");
  std::vector<double> times;

  void play(std::vector<std::string> extra, const std::vector<double>& dumpsAt, double seconds) {
    times = dumpsAt;
    std::vector<std::string> args{"--headless", "--scene", "first", "--save", save, "--seconds", std::to_string(seconds),
                                  "--report", "--log", dir.file("log.jsonl")};
    args.insert(args.end(), extra.begin(), extra.end());
    for (std::size_t i = 0; i < dumpsAt.size(); ++i) {
      args.push_back("--dump");
      args.push_back(dir.file("dump" + std::to_string(i) + ".json") + "@" + std::to_string(dumpsAt[i]));
    }
    result = e2e::run(e2e::kGame, args);
  }
  json dump(std::size_t i) const { return e2e::readDump(dir.file("dump" + std::to_string(i) + ".json")); }
  json prefs() const { return e2e::lastJsonLine(result.out)["prefs"]; }
  std::string text(std::size_t i, const std::string& path) const { return e2e::objectAt(dump(i), path)["text"]; }
  bool active(std::size_t i, const std::string& path) const { return e2e::objectAt(dump(i), path)["activeInHierarchy"]; }
  std::vector<std::string> logTexts() const {
    std::vector<std::string> out;
    for (const json& l : e2e::jsonLines(e2e::readFile(dir.file("log.jsonl"))))
      if (l.contains("text")) out.push_back(l["text"]);
    return out;
  }
};

bool contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

TEST(ExplorationRun, TheFirstRunEverShowsTheTVRoomOnBothLabels) {
  RunOf run;
  run.play({}, {0.5}, 0.6);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  EXPECT_EQ(run.text(0, kRLevel), "Lastly You Reached TVRoom");
  EXPECT_EQ(run.text(0, kHiLevel), "The Farest Point is TVRoom");
  EXPECT_TRUE(run.active(0, "Kid"));
  EXPECT_FALSE(run.active(0, "Joystick"));
  EXPECT_EQ(run.prefs()["rl"], (json{{"float", 0}}));
}

// Taps where a person would tap, seen from the boy's camera: ahead towards the first door, just
// through it, on into the bedroom, towards the hall's door and through it; then the thumb on the
// stick, pushed up for two seconds.
const char* kByHand = R"({"t":1.0,"pointer":"down","x":0.397,"y":0.581}
{"t":1.12,"pointer":"up"}
{"t":3.6,"pointer":"down","x":0.419,"y":0.668}
{"t":3.72,"pointer":"up"}
{"t":6.6,"pointer":"down","x":0.636,"y":0.53}
{"t":6.7,"pointer":"up"}
{"t":8.6,"pointer":"down","x":0.709,"y":0.618}
{"t":8.72,"pointer":"up"}
{"t":10.8,"pointer":"down","x":0.539,"y":0.571}
{"t":10.9,"pointer":"up"}
{"t":13.5,"pointer":"down","x":0.5,"y":0.1302}
{"t":13.6,"pointer":"move","x":0.5,"y":0.18}
{"t":13.7,"pointer":"move","x":0.5,"y":0.22}
{"t":15.7,"pointer":"up"}
)";

TEST(ExplorationRun, ByHandTheFirstDoorSaysTheCorridorAndTheHallHandsOverToTheDog) {
  RunOf run;
  e2e::writeFile(run.dir.file("input.jsonl"), kByHand);
  run.play({"--input", run.dir.file("input.jsonl")}, {3.0, 6.5, 10.5, 13.4, 15.5}, 16);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  EXPECT_EQ(run.text(0, kHiLevel), "The Farest Point is TVRoom") << "not through the door yet";
  // Through the first door: the record label says the corridor comes next.
  EXPECT_EQ(run.text(1, kRLevel), "Lastly You Reached BedRoom");
  EXPECT_EQ(run.text(1, kHiLevel), "А теперь коридор)");
  EXPECT_TRUE(run.active(2, "Kid"));
  EXPECT_FALSE(run.active(2, "Joystick"));
  // At the hall the boy's camera gives way to the dog's, and the joystick shows.
  EXPECT_FALSE(run.active(3, "Kid"));
  EXPECT_FALSE(run.active(3, "Kid/KidCamera"));
  EXPECT_TRUE(run.active(3, "Rex/RexCamera"));
  EXPECT_TRUE(run.active(3, "Joystick/Stick"));
  const json rexAtHall = e2e::objectAt(run.dump(3), "Rex")["position"];
  const json pushed = e2e::objectAt(run.dump(4), "Joystick/Stick")["stick"];
  EXPECT_EQ(pushed["held"], true);
  EXPECT_GT(pushed["axis"][1].get<double>(), 0.8) << "pushed up";
  const json rexRan = e2e::objectAt(run.dump(4), "Rex")["position"];
  EXPECT_GT(rexRan[0].get<double>() - rexAtHall[0].get<double>(), 4) << "up on the stick runs the dog on, away from the camera";
}

TEST(ExplorationRun, PassingCheckerThreeAfterARecordOfFiveKeepsTheRecord) {
  RunOf run;
  run.save = e2e::saveWith(run.dir, "record", {{"hlevel", 5}});
  std::vector<double> at;
  for (double t = 9; t <= 17; t += 1) at.push_back(t);
  run.play({"--autoplay"}, at, 17);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  bool inKitchen = false;
  for (std::size_t i = 0; i < at.size(); ++i) {
    EXPECT_EQ(run.text(i, kHiLevel), "The Farest Point is ShopStreet") << "at " << at[i];
    inKitchen = inKitchen || run.text(i, kRLevel) == "Lastly You Reached Kitchen";
  }
  EXPECT_TRUE(inKitchen) << "the run got past checker3";
  EXPECT_EQ(run.prefs()["hlevel"], (json{{"float", 5}}));
  const float rl = run.prefs()["rl"]["float"];
  EXPECT_GE(rl, 3);
  EXPECT_LE(rl, 5);
}

TEST(ExplorationRun, TheBotRunsAllTheWayToTheGoalAndTheRecordBecomesEight) {
  RunOf run;
  run.play({"--autoplay", "--until-scene", "menu"}, {2}, 120);
  ASSERT_EQ(run.result.exitCode, 0) << "reached the menu: " << run.result.err;
  EXPECT_EQ(run.prefs()["hlevel"], (json{{"float", 8}}));
  EXPECT_EQ(run.prefs()["rl"], (json{{"float", 8}}));
  const auto log = run.logTexts();
  EXPECT_TRUE(contains(log, "bot: planner explore"));
  EXPECT_TRUE(contains(log, "bot: tap ContinueButton")) << "the finish's card showed";
  EXPECT_TRUE(run.active(0, "Kid")) << "it began with the boy";
}

}  // namespace

// The labels read in the player's language: English by default, Russian by --lang or by the
// system's language; a language without texts is English. The dump keeps the key beside it.
TEST(ExplorationRun, TheLabelsReadInThePlayersLanguage) {
  e2e::TempDir dir;
  const std::string save = e2e::saveWith(dir, "record", {{"hlevel", 8}});
  struct Case {
    std::vector<std::string> args, env;
    const char* reached;
    const char* farthest;
  } cases[] = {
      {{"--lang", "en"}, {}, "Last run reached: the TV room", "Farthest ever: the finish"},
      {{"--lang", "ru"}, {}, "Последний забег: гостиная", "Дальше всего: финиш"},
      {{}, {"LC_ALL=", "LC_MESSAGES=", "LANG=ru_RU.UTF-8"}, "Последний забег: гостиная", "Дальше всего: финиш"},
      {{}, {"LC_ALL=", "LC_MESSAGES=", "LANG=de_DE.UTF-8"}, "Last run reached: the TV room", "Farthest ever: the finish"},
      {{"--lang", "en"}, {"LANG=ru_RU.UTF-8"}, "Last run reached: the TV room", "Farthest ever: the finish"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--headless", "--scene", "first", "--save", save, "--seconds", "0.3",
                                  "--dump", dir.file("labels.json")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = e2e::run(e2e::kGame, args, c.env);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json dump = e2e::readDump(dir.file("labels.json"));
    EXPECT_EQ(e2e::objectAt(dump, kRLevel)["text"], "Lastly You Reached TVRoom") << "the key stays";
    EXPECT_EQ(e2e::objectAt(dump, kRLevel)["shown"], c.reached);
    EXPECT_EQ(e2e::objectAt(dump, kHiLevel)["shown"], c.farthest);
  }
  const auto r = e2e::run(e2e::kGame, {"--headless", "--scene", "first", "--save", save, "--seconds", "0.1", "--lang", "xx"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("en, ru"), std::string::npos) << r.err;
}
