// The first location played by a beginner's hand (tests/support/BeginnerHand.h), by input alone:
// a person who sees the screen 0.35 s late, carries for 2 to 3 s and lets go up to 3% of the
// screen's width off. For five seeds its session, kept in tests/e2e/scripts and recorded by
// castledrop_handsession --beginner SEED, replays through the command line to a cleared location:
// the first waves by carries (the coach's ring leading its throws onto the walkers; the bar,
// draining at its rate, lasts into the third wave), and once it is empty, the rest by the
// joystick, the castle never falling. The hand also plays the
// game as it is now, and what it records replays to the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace {
using nlohmann::json;

std::string script(int seed) {
  return std::string(CD_SOURCE_DIR) + "/tests/e2e/scripts/BeginnerSeed" + std::to_string(seed) + ".jsonl";
}
std::string recordCommand(int seed) {
  const std::string n = std::to_string(seed);
  return "castledrop_handsession --beginner " + n + " --headless --seed " + n + " --save fresh.sqlite3 --until-scene " +
         "SecondLocation --seconds 900 --record tests/e2e/scripts/BeginnerSeed" + n + ".jsonl";
}

struct Session {
  int exitCode = -1;
  json report;
  std::string log;
  int hits = 0, misses = 0, blows = 0, battles = 0;
  int hitsWhileCarrying = 0;  // before the hands were tired
  int tiredAtWave = 0;        // the wave in which the bar ran empty
};

Session play(const std::string& binary, const e2e::TempDir& dir, const std::string& name, int seed,
             std::vector<std::string> args, const std::vector<std::string>& extra) {
  args.insert(args.end(), {"--headless", "--seed", std::to_string(seed), "--save", dir.file(name + ".sqlite3"),
                                "--until-scene", "SecondLocation", "--seconds", "900", "--log", dir.file(name + ".log"),
                                "--report"});
  args.insert(args.end(), extra.begin(), extra.end());
  const auto r = e2e::run(binary, args);
  Session s;
  s.exitCode = r.exitCode;
  s.report = e2e::lastJsonLine(r.out);
  s.log = e2e::readFile(dir.file(name + ".log"));
  const std::string tired = "hands tired at wave ";
  for (const json& line : e2e::jsonLines(s.log)) {
    EXPECT_NE(line.value("event", ""), "error") << line.dump();
    if (line.value("event", "") == "scene-loaded" && line.value("scene", "") == "FirstLocation") ++s.battles;
    const std::string text = line.value("text", "");
    s.hits += text == "coach: hit";
    s.misses += text == "coach: miss";
    s.blows += text == "bonk";
    if (text == "coach: hit" && s.tiredAtWave == 0) ++s.hitsWhileCarrying;
    if (text.rfind(tired, 0) == 0 && s.tiredAtWave == 0) s.tiredAtWave = std::stoi(text.substr(tired.size()));
  }
  return s;
}

void expectTheFirstLocationCleared(const Session& s, int seed) {
  EXPECT_EQ(s.exitCode, 0) << "the second location never opened";
  EXPECT_EQ(s.report["scene"], "SecondLocation");
  EXPECT_EQ(s.report["prefs"]["wave"], (json{{"float", 8}}));
  EXPECT_EQ(s.report["errors"], 0);
  EXPECT_EQ(s.battles, 1) << "the castle never fell (a fallen castle's TRY AGAIN opens the location again)";
  // The first waves by carries: the hands last into the third wave, every walker of the first two
  // falling to a thrown thing.
  EXPECT_GE(s.tiredAtWave, 3) << "the power bar lasted through the first two waves";
  EXPECT_GE(s.hitsWhileCarrying, 3) << "the walkers of waves 1 and 2 fell to thrown things";
  // The rest with the joystick.
  EXPECT_GE(s.blows, 10) << "the hero fought on once the hands were tired";
  if (s.exitCode != 0) ADD_FAILURE() << "if the game changed on purpose, record the script again: " << recordCommand(seed);
}

// How the script's finger moved: each press from down to up.
std::vector<double> pressesOf(const std::string& text) {
  std::vector<double> held;
  double down = -1;
  for (const json& e : e2e::jsonLines(text)) {
    const std::string p = e.value("pointer", "");
    if (p == "down") down = e["t"];
    if (p == "up" && down >= 0) {
      held.push_back(e["t"].get<double>() - down);
      down = -1;
    }
  }
  return held;
}

class Beginner : public ::testing::TestWithParam<int> {};

TEST_P(Beginner, TheKeptSessionClearsTheFirstLocation) {
  const int seed = GetParam();
  const std::string kept = e2e::readFile(script(seed));
  ASSERT_FALSE(kept.empty());
  e2e::TempDir dir;
  const Session s = play(e2e::kGame, dir, "replay", seed, {}, {"--input", script(seed)});
  expectTheFirstLocationCleared(s, seed);

  // A person's pace: carries of 2 to 3 s (a thing put down sooner when nobody is left to throw at),
  // taps, and a thumb held on the joystick.
  std::vector<double> carries;
  bool thumb = false;
  for (double h : pressesOf(kept)) {
    if (h > 0.5 && h < 5) carries.push_back(h);
    thumb = thumb || h > 5;
  }
  ASSERT_GE(carries.size(), 5u);
  std::sort(carries.begin(), carries.end());
  EXPECT_GE(carries[carries.size() / 2], 2.0) << "a carry takes a beginner 2 to 3 s";
  EXPECT_LE(carries[carries.size() / 2], 3.0);
  EXPECT_LE(carries.back(), 3.6);
  EXPECT_TRUE(thumb) << "a thumb held on the joystick";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Beginner, ::testing::Values(1, 2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& p) { return "seed" + std::to_string(p.param); });

// The hand plays the game as it is now: its session clears the location too, and what it recorded
// replays through the command line to the same game.
TEST(BeginnerHand, PlaysTheGameAsItIsAndItsRecordReplays) {
  e2e::TempDir dir;
  const Session played = play(e2e::kHandSession, dir, "hand", 2, {"--beginner", "2"}, {"--record", dir.file("hand.jsonl")});
  expectTheFirstLocationCleared(played, 2);
  const Session replayed = play(e2e::kGame, dir, "replay", 2, {}, {"--input", dir.file("hand.jsonl")});
  EXPECT_EQ(replayed.report, played.report);
  EXPECT_EQ(replayed.log, played.log);
}

}  // namespace
