// Arguments that never end, wrap or overwrite what they should not: each is
// refused with exit status 2 before the run starts, and the save is left as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/Run.h"

namespace {
using e2e::kTestHost;

std::string joined(const std::vector<std::string>& args) {
  std::string all;
  for (auto& a : args) all += a + " ";
  return all;
}

TEST(Arguments, ValuesThatNeverEndOrDoNotFitAreRefused) {
  e2e::TempDir dir;
  const std::string save = dir.file("s.sqlite3");
  std::filesystem::create_directories(dir.file("folder"));
  const std::vector<std::string> base{"--headless", "--scene", "EngineSmoke", "--save", save};
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--seconds", "nan"}, "--seconds"},
      {{"--seconds", "inf"}, "--seconds"},
      {{"--seconds", "1e308"}, "--seconds"},
      {{"--seconds", "-1"}, "--seconds"},
      {{"--until-scene", ""}, "--until-scene"},
      {{"--lang", ""}, "--lang"},
      {{"--until-scene", "NoSuchScene"}, "NoSuchScene"},
      {{"--seconds", "1", "--press", "CountButton@nan"}, "--press"},
      {{"--seconds", "1", "--press", "CountButton@inf"}, "--press"},
      {{"--seconds", "1", "--press", "CountButton@1e308"}, "--press"},
      {{"--seconds", "1", "--seed", "18446744073709551616"}, "--seed"},
      {{"--seconds", "1", "--seed", "-1"}, "--seed"},
      {{"--seconds", "1", "--seed", "1.5"}, "--seed"},
      {{"--seconds", "1", "--input", dir.file("folder")}, "folder"},
      {{"--seconds", "1", "--input", "/dev/zero"}, "/dev/zero"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = base;
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = e2e::run(kTestHost, args);
    EXPECT_EQ(r.exitCode, 2) << joined(args) << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << joined(args) << "\n" << r.err;
    EXPECT_TRUE(r.out.empty()) << joined(args);
  }
  // The largest seed there is still runs.
  std::vector<std::string> args = base;
  args.insert(args.end(), {"--seconds", "0.5", "--seed", "18446744073709551615"});
  EXPECT_EQ(e2e::run(kTestHost, args).exitCode, 0);
}

TEST(Arguments, AnOutputFileIsNeverTheSaveItsCompanionsOrTheInputScript) {
  e2e::TempDir dir;
  const std::string save = dir.file("s.sqlite3");
  const std::string script = dir.file("in.jsonl");
  e2e::writeFile(script, "{\"t\":0.5,\"press\":\"CountButton\"}\n");
  const std::vector<std::string> base{"--headless", "--scene", "EngineSmoke", "--save", save, "--seconds", "1",
                                      "--input", script};
  ASSERT_EQ(e2e::run(kTestHost, base).exitCode, 0);
  ::link(save.c_str(), dir.file("hardlink").c_str());
  const std::string saveBytes = e2e::readFile(save);
  const std::vector<std::vector<std::string>> cases = {
      {"--log", save},
      {"--log", save + "-wal"},
      {"--log", save + "-shm"},
      {"--log", save + "-journal"},
      {"--log", dir.file("folder/../s.sqlite3")},
      {"--log", dir.file("hardlink")},
      {"--record", save},
      {"--record", script},
      {"--log", script},
      {"--analytics", save + "-shm"},
      {"--screenshot", save + "@1"},
  };
  std::filesystem::create_directories(dir.file("folder"));
  for (const auto& extra : cases) {
    std::vector<std::string> args = base;
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = e2e::run(kTestHost, args);
    EXPECT_EQ(r.exitCode, 2) << joined(args) << "\n" << r.err;
    EXPECT_NE(r.err.find(extra[0]), std::string::npos) << r.err;
    EXPECT_EQ(e2e::readFile(save), saveBytes) << joined(args);
    EXPECT_EQ(e2e::readFile(script), "{\"t\":0.5,\"press\":\"CountButton\"}\n");
  }
  // The analytics file beside a save that is itself called analytics.jsonl.
  auto r = e2e::run(kTestHost, {"--headless", "--scene", "EngineSmoke", "--save", dir.file("analytics.jsonl"),
                                "--seconds", "1"});
  EXPECT_EQ(r.exitCode, 2) << r.err;
}

}  // namespace
