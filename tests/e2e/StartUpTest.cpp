// The real game from a fresh save: the start-up scene loads the first location behind the bar,
// which starts wave 1.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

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
  EXPECT_EQ(report["timeScale"], 1);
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

}  // namespace
