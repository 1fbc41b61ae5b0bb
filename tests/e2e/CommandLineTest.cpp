// The command line of the engine: report, determinism, presses, scripted input, exit statuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e/Run.h"

namespace {
using e2e::kTestHost;
using nlohmann::json;

json lastJsonLine(const std::string& out) {
  auto end = out.find_last_not_of('\n');
  auto start = out.rfind('\n', end);
  return json::parse(out.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1));
}

TEST(CommandLine, HeadlessRunPrintsTheReport) {
  e2e::TempDir dir;
  auto r = e2e::run(kTestHost, {"--headless", "--scene", "EngineSmoke", "--save", dir.file("s.sqlite3"), "--seconds", "2",
                                "--report"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json rep = lastJsonLine(r.out);
  EXPECT_EQ(rep["scene"], "EngineSmoke");
  EXPECT_EQ(rep["frames"], 120);
  EXPECT_DOUBLE_EQ(rep["realTime"].get<double>(), 2.0);
  EXPECT_DOUBLE_EQ(rep["gameTime"].get<double>(), 2.0);
  EXPECT_EQ(rep["timeScale"], 1);
  EXPECT_EQ(rep["prefs"]["ticks"]["float"], 7);  // every 0.25 s from the first frame: 7 fit in 2 s
  EXPECT_EQ(rep["errors"], 0);
  EXPECT_GE(rep["objects"].get<int>(), 4);
}

}  // namespace
