// The autoplay bot clears every battle location through input alone. Each case starts from a save
// holding the location's first wave (the first location from a fresh one) with the introduction
// keys 0, opens the loading scene, and lets the bot play: it starts play, closes the introduction
// panels, grabs the things the supplies make and drops them on the walkers until the director
// hands over to the next location with its first wave stored; the battle's planner plays each
// location, and no planner the loading scene. After wave 27 the grave night shows
// the campaign-complete panel; its PLAY ON opens the grave night again from wave 24. The same seed
// plays the same game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"
#include "e2e/Saves.h"

namespace {
using nlohmann::json;

struct Played {
  int exitCode = -1;
  json report;
  int throws = 0;
  std::vector<json> log;
};

Played autoplay(const std::string& save, const std::string& log, std::vector<std::string> extra) {
  std::vector<std::string> args{"--headless", "--save", save, "--scene", "Loading", "--autoplay", "--log", log, "--report"};
  args.insert(args.end(), extra.begin(), extra.end());
  auto r = e2e::run(e2e::kGame, args);
  Played p;
  p.exitCode = r.exitCode;
  p.report = e2e::lastJsonLine(r.out);
  p.log = e2e::jsonLines(e2e::readFile(log));
  for (const json& line : p.log) {
    const std::string text = line.value("text", "");
    if (text.rfind("bot: throw ", 0) == 0) p.throws = std::stoi(text.substr(11));
    EXPECT_NE(line.value("event", ""), "error") << line.dump();
  }
  return p;
}

// The scenes loaded, in order.
std::vector<std::string> scenesLoaded(const Played& p) { return e2e::scenesLoaded(p.log); }

struct Location {
  const char* scene;
  float wave;         // its first wave, stored before the run (0: a fresh save)
  const char* next;
  float nextWave;     // stored when it hands over
  const char* seconds;
};
void PrintTo(const Location& l, std::ostream* os) { *os << l.scene; }

class Autoplay : public ::testing::TestWithParam<Location> {};

TEST_P(Autoplay, ClearsTheLocationAndHandsOverToTheNext) {
  const Location& at = GetParam();
  e2e::TempDir dir;
  const Played p = autoplay(e2e::saveAtWave(dir, "save", at.wave), dir.file("log.jsonl"),
                            {"--until-scene", at.next, "--seconds", at.seconds});
  EXPECT_EQ(p.exitCode, 0) << "the next location did not come in time";
  EXPECT_EQ(p.report["scene"], at.next);
  EXPECT_EQ(p.report["prefs"]["wave"], (json{{"float", at.nextWave}}));
  EXPECT_EQ(p.report["errors"], 0);
  const auto scenes = scenesLoaded(p);
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[1], at.scene) << "the loading scene opens the location of the stored wave";
  EXPECT_GT(p.throws, 0);
  // The battle's planner plays every location it comes to; nothing plays the loading scene.
  std::vector<std::string> planned;
  for (const json& line : p.log)
    if (line.value("text", "") == "bot: planner battle") planned.push_back(line["scene"]);
  EXPECT_EQ(planned, (std::vector<std::string>{at.scene, at.next}));
}

INSTANTIATE_TEST_SUITE_P(Locations, Autoplay,
                         ::testing::Values(Location{"FirstLocation", 0, "SecondLocation", 8, "900"},
                                           Location{"SecondLocation", 8, "cityDay", 12, "900"},
                                           Location{"cityDay", 12, "cityNight", 16, "900"},
                                           Location{"cityNight", 16, "GraveDay", 20, "1200"},
                                           Location{"GraveDay", 20, "GraveNight", 24, "1200"}),
                         [](const ::testing::TestParamInfo<Location>& p) { return std::string(p.param.scene); });

TEST(Autoplay, TheSameSeedPlaysTheSameGame) {
  e2e::TempDir dir;
  const std::vector<std::string> until{"--until-scene", "SecondLocation", "--seconds", "900"};
  const Played p = autoplay(e2e::saveAtWave(dir, "first", 0), dir.file("first.jsonl"), until);
  const Played again = autoplay(e2e::saveAtWave(dir, "again", 0), dir.file("again.jsonl"), until);
  EXPECT_GE(p.throws, 20) << "about a thing a walker (one may fall on two)";
  EXPECT_EQ(again.throws, p.throws);
  EXPECT_EQ(again.report["frames"], p.report["frames"]);
}

// The grave night's last wave ends the campaign: the panel's PLAY ON opens the grave night again,
// which begins at wave 24. A second run of the same game stops just after that.
TEST(Autoplay, AfterWave27PlayOnOpensTheGraveNightAgainFromWave24) {
  e2e::TempDir dir;
  const Played p = autoplay(e2e::saveAtWave(dir, "save", 24), dir.file("log.jsonl"), {"--seconds", "420"});
  double playOn = -1, reopened = -1;
  int graveNights = 0;  // grave nights opened up to the one PLAY ON opened
  for (const json& line : p.log) {
    if (reopened >= 0) break;
    if (line.value("text", "") == "bot: tap PlayOnButton" && playOn < 0) playOn = line["time"];
    if (line.value("event", "") == "scene-loaded" && line["scene"] == "GraveNight") {
      ++graveNights;
      if (playOn >= 0) reopened = line["time"];
    }
  }
  ASSERT_GT(playOn, 0) << "the campaign-complete panel never came";
  ASSERT_GT(reopened, playOn) << "PLAY ON opened nothing";
  const auto scenes = scenesLoaded(p);
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[1], "GraveNight");

  const Played replay = autoplay(e2e::saveAtWave(dir, "again", 24), dir.file("again.jsonl"),
                                 {"--seconds", std::to_string(reopened + 1)});
  EXPECT_EQ(replay.report["scene"], "GraveNight");
  EXPECT_EQ(replay.report["prefs"]["wave"], (json{{"float", 24}}));
  EXPECT_EQ(replay.report["errors"], 0);
  int opened = 0;
  for (const std::string& s : scenesLoaded(replay)) opened += s == "GraveNight";
  EXPECT_EQ(opened, graveNights) << "it stopped in the grave night PLAY ON opened";
}

}  // namespace
