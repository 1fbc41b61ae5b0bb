// The autoplay bot clears the first location through input alone: from a fresh save it starts
// play, grabs the things the supply makes and drops them on the walkers of waves 1 to 7, until
// the director hands over to the second location with wave 8 stored. The same seed plays the
// same game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace {
using nlohmann::json;

struct Played {
  json report;
  int throws = 0;
  std::string log;
};

Played autoplay(const e2e::TempDir& dir, const std::string& name) {
  auto r = e2e::run(e2e::kGame, {"--headless", "--save", dir.file(name + ".sqlite3"), "--autoplay", "--until-scene",
                                 "SecondLocation", "--seconds", "1800", "--log", dir.file(name + ".jsonl"), "--report"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  Played p;
  p.report = e2e::lastJsonLine(r.out);
  p.log = e2e::readFile(dir.file(name + ".jsonl"));
  for (const json& line : e2e::jsonLines(p.log)) {
    const std::string text = line.value("text", "");
    if (text.rfind("bot: throw ", 0) == 0) p.throws = std::stoi(text.substr(11));
    EXPECT_NE(line.value("event", ""), "error") << line.dump();
  }
  return p;
}

TEST(Autoplay, TheBotClearsTheFirstLocationByGrabbingAndDropping) {
  e2e::TempDir dir;
  const Played p = autoplay(dir, "first");
  EXPECT_EQ(p.report["scene"], "SecondLocation");
  EXPECT_EQ(p.report["prefs"]["wave"], (json{{"float", 8}}));
  EXPECT_EQ(p.report["errors"], 0);
  EXPECT_GE(p.throws, 28) << "one thrown thing a walker at the least";
  EXPECT_LT(p.report["gameTime"].get<double>(), 600);

  const Played again = autoplay(dir, "again");
  EXPECT_EQ(again.throws, p.throws);
  EXPECT_EQ(again.report["frames"], p.report["frames"]);
}

}  // namespace
