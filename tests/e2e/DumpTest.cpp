// --dump FILE[@T] through the command line: the scene as JSON at real times and at exit, in one
// run. A battle frame (the first location, PLAY pressed, wave 1 released) lists its walkers, the
// castle and the HUD's texts, and which buttons a finger could press. Outputs that would overwrite
// the save, its companions or the input script are bad arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace {
using nlohmann::json;

std::vector<json> objectsNamed(const json& dump, const std::string& name) {
  std::vector<json> out;
  for (const json& o : dump["objects"])
    if (o["name"] == name) out.push_back(o);
  return out;
}

bool has(const json& list, const std::string& item) {
  for (const json& x : list)
    if (x == item) return true;
  return false;
}

TEST(Dump, ABattleFrameListsTheZombiesTheCastleAndTheHud) {
  e2e::TempDir dir;
  auto r = e2e::run(e2e::kGame, {"--headless", "--scene", "FirstLocation", "--save", dir.file("s.sqlite3"), "--press",
                                 "StartButton@1", "--dump", dir.file("battle.json") + "@4", "--dump", dir.file("end.json"),
                                 "--dump", dir.file("start.json") + "@0.5", "--seconds", "8", "--report"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json start = json::parse(e2e::readFile(dir.file("start.json")));
  const json battle = json::parse(e2e::readFile(dir.file("battle.json")));
  const json end = json::parse(e2e::readFile(dir.file("end.json")));
  EXPECT_EQ(battle["scene"], "FirstLocation");
  EXPECT_EQ(battle["frame"], 240);
  EXPECT_EQ(battle["realTime"], 4);
  EXPECT_EQ(start["frame"], 30);
  EXPECT_EQ(end["frame"], e2e::lastJsonLine(r.out)["frames"]) << "at exit: after the last frame";
  EXPECT_EQ(end["objects"].size(), e2e::lastJsonLine(r.out)["objects"]);

  // Wave 1's walker is out on the field; the walkers of the waves to come wait, inactive.
  std::vector<json> walking;
  int waiting = 0;
  for (const json& z : objectsNamed(battle, "Zombie")) {
    EXPECT_TRUE(has(z["behaviours"], "ZombieScript")) << z.dump();
    if (z["activeInHierarchy"]) walking.push_back(z);
    else ++waiting;
  }
  ASSERT_EQ(walking.size(), 1u);
  EXPECT_EQ(walking[0]["path"], "Waves/wave1/Zombie");
  EXPECT_GT(waiting, 10);

  const auto castle = objectsNamed(battle, "castle");
  ASSERT_EQ(castle.size(), 1u);
  EXPECT_TRUE(castle[0]["activeInHierarchy"]);
  EXPECT_TRUE(has(castle[0]["behaviours"], "TowerScript"));
  EXPECT_EQ(castle[0]["layer"], "Ignore Raycast");

  const auto caption = objectsNamed(battle, "LevelText");
  ASSERT_EQ(caption.size(), 1u);
  EXPECT_EQ(caption[0]["text"], "Level #1");
  EXPECT_TRUE(caption[0]["activeInHierarchy"]);

  // The pause button comes with play.
  const auto pauseBefore = objectsNamed(start, "PauseButton"), pauseAfter = objectsNamed(battle, "PauseButton");
  ASSERT_EQ(pauseBefore.size(), 1u);
  ASSERT_EQ(pauseAfter.size(), 1u);
  EXPECT_EQ(pauseBefore[0]["button"], (json{{"interactable", true}, {"pressable", false}}));
  EXPECT_EQ(pauseAfter[0]["button"], (json{{"interactable", true}, {"pressable", true}}));

  // By the end the walker has set off towards the castle.
  const auto later = objectsNamed(end, "Zombie");
  const auto walker = std::find_if(later.begin(), later.end(), [](const json& z) { return z["path"] == "Waves/wave1/Zombie"; });
  ASSERT_NE(walker, later.end());
  EXPECT_LT((*walker)["position"][2].get<double>(), walking[0]["position"][2].get<double>() - 0.5);
}

// "pressable" is what a tap would press now: PLAY before it is pressed, not while its panel
// shrinks away (a tap then presses nothing), nor after.
TEST(Dump, PlayIsPressableUntilItIsPressed) {
  e2e::TempDir dir;
  auto r = e2e::run(e2e::kGame, {"--headless", "--scene", "FirstLocation", "--save", dir.file("s.sqlite3"), "--press",
                                 "StartButton@1", "--dump", dir.file("before.json") + "@0.9", "--dump",
                                 dir.file("leaving.json") + "@1.1", "--dump", dir.file("gone.json") + "@2", "--seconds", "2"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto pressable = [&](const char* file) {
    const auto play = objectsNamed(json::parse(e2e::readFile(dir.file(file))), "StartButton");
    return play.size() == 1 && play[0]["button"]["pressable"].get<bool>();
  };
  EXPECT_TRUE(pressable("before.json"));
  EXPECT_FALSE(pressable("leaving.json"));
  EXPECT_FALSE(pressable("gone.json"));
}

TEST(Dump, ATimeTheRunNeverReachesIsAWarning) {
  e2e::TempDir dir;
  auto r = e2e::run(e2e::kTestHost, {"--headless", "--scene", "EngineSmoke", "--save", dir.file("s.sqlite3"), "--dump",
                                     dir.file("late.json") + "@5", "--seconds", "1"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("no dump"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir.file("late.json")));
}

TEST(Dump, AnOutputInThePlaceOfTheSaveOrTheScriptIsABadArgument) {
  e2e::TempDir dir;
  const std::string save = dir.file("s.sqlite3");
  ASSERT_EQ(e2e::run(e2e::kTestHost, {"--headless", "--scene", "EngineSmoke", "--save", save, "--seconds", "0.5"}).exitCode, 0);
  const std::string saved = e2e::readFile(save);
  ASSERT_FALSE(saved.empty());
  e2e::writeFile(dir.file("in.jsonl"), "{\"t\":0.1,\"press\":\"CountButton\"}\n");
  for (const std::string& dump :
       {save, save + "@1", dir.path + "/./s.sqlite3", dir.path + "/no/such/../../s.sqlite3", save + "-wal", save + "-shm",
        dir.file("in.jsonl"), dir.file("in.jsonl") + "@0.5", dir.file("d.json") + "@-1", std::string("@2")}) {
    auto r = e2e::run(e2e::kTestHost, {"--headless", "--scene", "EngineSmoke", "--save", save, "--input",
                                       dir.file("in.jsonl"), "--dump", dump, "--seconds", "1"});
    EXPECT_EQ(r.exitCode, 2) << dump << "\n" << r.err;
    EXPECT_NE(r.err.find("--dump"), std::string::npos) << r.err;
  }
  EXPECT_EQ(e2e::readFile(save), saved);
  EXPECT_EQ(e2e::readFile(dir.file("in.jsonl")), "{\"t\":0.1,\"press\":\"CountButton\"}\n");
  EXPECT_FALSE(std::filesystem::exists(save + "-wal"));
}

}  // namespace
