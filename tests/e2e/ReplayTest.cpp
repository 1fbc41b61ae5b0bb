// A recorded autoplay run replays through --input to the same game. The bot looks at the scene
// every frame (positions, ray casts from the camera to see what a finger would take); looking
// must change nothing, so the replay, which has no bot, reaches the same report and writes the
// same log but for the bot's own lines. The run covers the whole first location from a fresh
// save and the hand-over to the second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace {
using nlohmann::json;

struct Played {
  json report;
  std::vector<json> log;  // without the bot's lines
  int botLines = 0;
  int throws = 0;
};

Played play(const e2e::TempDir& dir, const std::string& name, std::vector<std::string> extra) {
  std::vector<std::string> args{"--headless", "--scene", "Loading", "--seconds", "90", "--report",
                                "--save", dir.file(name + ".sqlite3"), "--log", dir.file(name + ".jsonl")};
  args.insert(args.end(), extra.begin(), extra.end());
  const auto r = e2e::run(e2e::kGame, args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  Played out;
  out.report = e2e::lastJsonLine(r.out);
  for (json& line : e2e::jsonLines(e2e::readFile(dir.file(name + ".jsonl")))) {
    const std::string text = line.value("text", "");
    if (text.rfind("bot: ", 0) == 0) {
      ++out.botLines;
      out.throws += text.rfind("bot: throw ", 0) == 0;
      continue;
    }
    out.log.push_back(std::move(line));
  }
  return out;
}

bool loaded(const Played& r, const std::string& scene) {
  for (const json& line : r.log)
    if (line.value("event", "") == "scene-loaded" && line.value("scene", "") == scene) return true;
  return false;
}

TEST(Replay, ARecordedAutoplayRunReplaysToTheSameReportAndLog) {
  e2e::TempDir dir;
  const Played played = play(dir, "played", {"--autoplay", "--record", dir.file("played.input.jsonl")});
  ASSERT_TRUE(loaded(played, "SecondLocation")) << "the bot cleared the first location";
  ASSERT_GE(played.throws, 20);
  const Played replayed = play(dir, "replayed", {"--input", dir.file("played.input.jsonl")});
  EXPECT_EQ(replayed.botLines, 0);
  EXPECT_EQ(replayed.report, played.report);
  ASSERT_EQ(replayed.log.size(), played.log.size());
  for (std::size_t i = 0; i < played.log.size(); ++i) ASSERT_EQ(replayed.log[i], played.log[i]) << "log line " << i;
}

}  // namespace
