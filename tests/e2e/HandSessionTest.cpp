// The first location played by a person's hand, by input alone: a script of human timings
// (PLAY about a second after it shows, about 1.2 s a carry with a rest between, the aim led by
// the walker's speed, and a thumb on the joystick once the power bar is empty, corrected a few
// times a second) clears waves 1 to 7 from a fresh save and hands over to the second location.
// The script is kept in tests/e2e/scripts and was recorded by castledrop_handsession, whose hand
// (tests/support/HandPlayer.h) also plays the game as it is now in the second test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace {
using nlohmann::json;

const std::string kScript = std::string(CD_SOURCE_DIR) + "/tests/e2e/scripts/FirstLocationByHand.jsonl";
const std::string kRecord = "castledrop_handsession --headless --save fresh.sqlite3 --until-scene SecondLocation "
                            "--seconds 600 --record tests/e2e/scripts/FirstLocationByHand.jsonl";

struct Session {
  int exitCode = -1;
  json report;
  std::string log;
  int blows = 0;  // the hero's, in joystick control
};

Session play(const std::string& binary, const e2e::TempDir& dir, const std::string& name, std::vector<std::string> extra) {
  std::vector<std::string> args{"--headless", "--save", dir.file(name + ".sqlite3"), "--until-scene", "SecondLocation",
                                "--seconds", "600", "--log", dir.file(name + ".log"), "--report"};
  args.insert(args.end(), extra.begin(), extra.end());
  const auto r = e2e::run(binary, args);
  Session s;
  s.exitCode = r.exitCode;
  s.report = e2e::lastJsonLine(r.out);
  s.log = e2e::readFile(dir.file(name + ".log"));
  for (const json& line : e2e::jsonLines(s.log)) {
    s.blows += line.value("text", "") == "bonk";
    EXPECT_NE(line.value("event", ""), "error") << line.dump();
  }
  return s;
}

// How a script's finger moves: each press from down to up, and the gaps between them.
struct Gestures {
  std::vector<double> held, gaps;
  int longest = 0;  // the press with the most moves
  double longestFor = 0;
};

Gestures gesturesOf(const std::string& script) {
  Gestures g;
  double down = -1, up = -1;
  int moves = 0;
  for (const json& e : e2e::jsonLines(script)) {
    const std::string p = e.value("pointer", "");
    const double t = e["t"];
    if (p == "down") {
      if (up >= 0) g.gaps.push_back(t - up);
      down = t;
      moves = 0;
    } else if (p == "move") {
      ++moves;
    } else if (p == "up" && down >= 0) {
      g.held.push_back(t - down);
      if (moves > g.longest) {
        g.longest = moves;
        g.longestFor = t - down;
      }
      up = t;
      down = -1;
    }
  }
  return g;
}

void expectTheFirstLocationCleared(const Session& s) {
  EXPECT_EQ(s.exitCode, 0) << "the second location never opened";
  EXPECT_EQ(s.report["scene"], "SecondLocation");
  EXPECT_EQ(s.report["prefs"]["wave"], (json{{"float", 8}}));
  EXPECT_EQ(s.report["errors"], 0);
  EXPECT_GE(s.blows, 5) << "the hero fought on once the hands were tired";
}

TEST(HandSession, TheKeptScriptClearsTheFirstLocationAtAPersonsPace) {
  e2e::TempDir dir;
  const std::string script = e2e::readFile(kScript);
  ASSERT_FALSE(script.empty());
  const Session s = play(e2e::kGame, dir, "replay", {"--input", kScript});
  expectTheFirstLocationCleared(s);
  if (s.exitCode != 0) ADD_FAILURE() << "if the game changed on purpose, record the script again: " << kRecord;

  const Gestures g = gesturesOf(script);
  std::vector<double> carries;
  for (double h : g.held)
    if (h > 0.5 && h < 3) carries.push_back(h);
  ASSERT_GE(carries.size(), 10u);
  std::sort(carries.begin(), carries.end());
  const double median = carries[carries.size() / 2];
  EXPECT_GT(median, 1.0) << "a carry takes a person about 1.2 s";
  EXPECT_LT(median, 1.5);
  EXPECT_GE(*std::min_element(g.gaps.begin(), g.gaps.end()), 0.3) << "a finger rests between two presses";
  EXPECT_LE(g.longest / g.longestFor, 60.5) << "no more moves than frames";
  EXPECT_GT(*std::max_element(g.held.begin(), g.held.end()), 5) << "a thumb held on the joystick";
}

// The hand plays the game as it is now: its session clears the location too, and what it
// recorded replays through the command line to the same game.
TEST(HandSession, TheHandClearsTheFirstLocationAndItsRecordReplays) {
  e2e::TempDir dir;
  const Session played = play(e2e::kHandSession, dir, "hand", {"--record", dir.file("hand.jsonl")});
  expectTheFirstLocationCleared(played);
  const Session replayed = play(e2e::kGame, dir, "replay", {"--input", dir.file("hand.jsonl")});
  EXPECT_EQ(replayed.report, played.report);
  EXPECT_EQ(replayed.log, played.log);
}

}  // namespace
