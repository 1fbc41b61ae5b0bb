// The real game from a fresh save: the start-up scene loads the first location behind the bar,
// which announces wave 1 and waits behind its start panel; every location waits for PLAY.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"
#include "e2e/Saves.h"

namespace {
using nlohmann::json;

using e2e::jsonLines;

TEST(StartUp, AFreshSaveGoesFromLoadingToTheFirstWave) {
  e2e::TempDir dir;
  auto r = e2e::run(e2e::kGame, {"--headless", "--save", dir.file("new.sqlite3"), "--seconds", "5", "--log",
                                 dir.file("log.jsonl"), "--report"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json report = jsonLines(r.out).back();
  EXPECT_EQ(report["scene"], "FirstLocation");
  EXPECT_EQ(report["errors"], 0);
  EXPECT_EQ(report["timeScale"], 1e-05) << "frozen behind the start panel";
  EXPECT_EQ(report["prefs"]["wave"], (json{{"float", 1}}));
  EXPECT_EQ(report["prefs"]["ZombieAlive"], (json{{"float", 1}}));

  std::vector<std::string> scenes;
  std::vector<double> bar;
  int why = 0;
  double loadedAt = -1;
  for (const json& line : jsonLines(e2e::readFile(dir.file("log.jsonl")))) {
    if (line.value("event", "") == "scene-loaded") {
      scenes.push_back(line["scene"]);
      if (line["scene"] == "FirstLocation") loadedAt = line["time"];
    }
    if (line.value("event", "") == "warning") ADD_FAILURE() << line.dump();
    if (!line.contains("text")) continue;
    if (line["scene"] == "Loading") bar.push_back(std::stod(line["text"].get<std::string>()));
    if (line["text"] == "why") ++why;
  }
  EXPECT_EQ(scenes, (std::vector<std::string>{"Loading", "FirstLocation"}));
  // One second of fading, then the bar fills frame by frame up to full, and the location opens.
  ASSERT_GE(bar.size(), 2u);
  for (std::size_t i = 1; i < bar.size(); ++i) EXPECT_GT(bar[i], bar[i - 1]);
  EXPECT_EQ(bar.back(), 1.0);
  EXPECT_GT(loadedAt, 1.0);
  EXPECT_LT(loadedAt, 1.5);
  EXPECT_EQ(why, 1);
}

// The objects of a dump, by path.
std::map<std::string, json> byPath(const std::string& dumpFile) {
  std::map<std::string, json> out;
  const json dump = json::parse(e2e::readFile(dumpFile));
  for (const json& o : dump["objects"]) out[o["path"]] = o;
  return out;
}

struct Waiting {
  const char* scene;
  float wave;  // stored before the run
};
void PrintTo(const Waiting& w, std::ostream* os) { *os << w.scene; }

class NoInput : public ::testing::TestWithParam<Waiting> {};

// Two minutes without a touch: the start panel still shows, no walker has come out, no other
// panel or banner has opened, and the castle stands whole.
TEST_P(NoInput, EveryBattleWaitsBehindItsStartPanel) {
  e2e::TempDir dir;
  const std::string save = e2e::saveAtWave(dir, "save", GetParam().wave);
  auto r = e2e::run(e2e::kGame, {"--headless", "--save", save, "--fps", "20", "--seconds", "121", "--dump",
                                 dir.file("at120.json@120"), "--report"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json report = e2e::lastJsonLine(r.out);
  EXPECT_EQ(report["scene"], GetParam().scene);
  EXPECT_EQ(report["errors"], 0);
  EXPECT_LT(report["gameTime"].get<double>(), 3.5) << "the game froze behind the panel";
  auto objects = byPath(dir.file("at120.json"));
  EXPECT_TRUE(objects["HUD/StartPanel/Panel"]["activeInHierarchy"]);
  EXPECT_FALSE(objects["HUD/PlayingUI"]["activeInHierarchy"]) << "no banner, no health bar yet";
  EXPECT_FALSE(objects["HUD/EndCont"]["activeInHierarchy"]);
  EXPECT_GE(objects["castle"]["position"][1].get<float>(), 2.0f) << "not one blow";
  EXPECT_EQ(objects["HUD/PlayingUI/HealthBar"]["fill"], 1) << "the castle is whole";
  for (const auto& [path, o] : objects) {
    const bool panel = path.find("Interaction") != std::string::npos && path.find('/') == std::string::npos;
    if (o["name"] == "Zombie" || o["name"] == "LoadingPanel" || panel) {
      EXPECT_FALSE(o["activeInHierarchy"]) << path << " came out behind the start panel";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locations, NoInput,
                         ::testing::Values(Waiting{"FirstLocation", 0}, Waiting{"SecondLocation", 8},
                                           Waiting{"cityDay", 12}, Waiting{"cityNight", 16},
                                           Waiting{"GraveDay", 20}, Waiting{"GraveNight", 24}),
                         [](const ::testing::TestParamInfo<Waiting>& p) { return std::string(p.param.scene); });

}  // namespace
