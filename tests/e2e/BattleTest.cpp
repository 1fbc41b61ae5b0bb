// A battle nobody defends: from a fresh save in the first location with the start button
// pressed and nothing thrown, the walker of wave 1 reaches the castle, its blows sink it, the
// end panel shows and the game freezes at 1e-6; the panel's restart button opens the battle again.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace {
using nlohmann::json;

using e2e::jsonLines;

std::vector<std::string> battleArgs(const e2e::TempDir& dir, const char* seconds) {
  return {"--headless", "--scene", "FirstLocation", "--save", dir.file("new.sqlite3"), "--press", "StartButton@1",
          "--seconds", seconds, "--log", dir.file("log.jsonl"), "--report"};
}

TEST(Battle, AnUndefendedCastleFallsAndTheGameFreezes) {
  e2e::TempDir dir;
  auto r = e2e::run(e2e::kGame, battleArgs(dir, "45"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("\"timeScale\":1e-06"), std::string::npos) << r.out;
  json report = jsonLines(r.out).back();
  EXPECT_EQ(report["scene"], "FirstLocation");
  EXPECT_EQ(report["errors"], 0);
  EXPECT_EQ(report["timeScale"].get<float>(), 0.000001f);
  EXPECT_LT(report["gameTime"].get<double>(), 40.0) << "play froze";
  // The wave is not over: the walker of wave 1 still counts.
  EXPECT_EQ(report["prefs"]["wave"], (json{{"float", 1}}));
  EXPECT_EQ(report["prefs"]["ZombieAlive"], (json{{"float", 1}}));

  double reached = -1;
  for (const json& line : jsonLines(e2e::readFile(dir.file("log.jsonl")))) {
    if (line.value("event", "") == "warning") ADD_FAILURE() << line.dump();
    if (line.value("text", "") == "hit" && reached < 0) reached = line["time"];
  }
  // Released 3 s in, it sets off 2.5 s later and walks the field in some 15 to 25 s.
  EXPECT_GT(reached, 5.5 + 15);
  EXPECT_LT(reached, 5.5 + 25);
}

TEST(Battle, TheEndPanelsRestartButtonOpensTheBattleAgain) {
  e2e::TempDir dir;
  auto args = battleArgs(dir, "41");
  args.insert(args.end(), {"--press", "RestartButton@40"});
  auto r = e2e::run(e2e::kGame, args);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json report = jsonLines(r.out).back();
  EXPECT_EQ(report["timeScale"], 1);
  int loads = 0;
  for (const json& line : jsonLines(e2e::readFile(dir.file("log.jsonl")))) {
    if (line.value("event", "") == "warning") ADD_FAILURE() << line.dump();
    loads += line.value("event", "") == "scene-loaded" && line["scene"] == "FirstLocation";
  }
  EXPECT_EQ(loads, 2);
}

}  // namespace
