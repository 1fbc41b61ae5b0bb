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

// Puts the arguments on one line for failure messages, with a space after each, the last included.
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
      // A frame is at most 1/3 s: one a second would report a third of the time asked for.
      {{"--seconds", "10", "--fps", "1"}, "--fps"},
      // An empty value (an unset variable) is no value: not the default, the real save among them.
      {{"--seconds", "1", "--log", ""}, "--log"},
      {{"--seconds", "1", "--record", ""}, "--record"},
      {{"--seconds", "1", "--analytics", ""}, "--analytics"},
      {{"--seconds", "1", "--input", ""}, "--input"},
      {{"--seconds", "1", "--dump", ""}, "--dump"},
      {{"--seconds", "1", "--seed", ""}, "--seed"},
      {{"--seconds", "1", "--fps", ""}, "--fps"},
      {{"--seconds", "1", "--size", ""}, "--size"},
      {{"--seconds", ""}, "--seconds"},
      {{"--seconds", "1", "--describe", ""}, "--describe"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = base;
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = e2e::run(kTestHost, args);
    EXPECT_EQ(r.exitCode, 2) << joined(args) << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << joined(args) << "\n" << r.err;
    EXPECT_TRUE(r.out.empty()) << joined(args);
  }
  // A log that takes nothing says so, once (a file that opens but cannot be written).
  {
    auto r = e2e::run(kTestHost, {"--headless", "--scene", "EngineSmoke", "--save", save, "--seconds", "2", "--log",
                                  "/dev/full"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("cannot write the log file /dev/full"), std::string::npos) << r.err;
  }
  // A content folder that is not there is told as such.
  {
    auto r = e2e::run(e2e::kGame, {"--headless", "--save", save, "--seconds", "1"},
                      {"CASTLEDROP_CONTENT=" + dir.file("no-such-content")});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.err.find("no-such-content: at /: a content folder"), std::string::npos) << r.err;
  }
  // An empty --save is refused, not read as "the default save".
  for (const char* option : {"--save", "--scene"}) {
    auto r = e2e::run(kTestHost, {"--headless", "--seconds", "1", option, ""},
                      {"CASTLEDROP_SAVE=" + dir.file("default.sqlite3")});
    EXPECT_EQ(r.exitCode, 2) << option << "\n" << r.err;
    EXPECT_NE(r.err.find(option), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("default.sqlite3"))) << option;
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
  // Links, followed whether or not what they lead to is there yet: SQLite makes the log when it
  // first writes, and the game's output would go into it.
  const std::string wal = save + "-wal";
  ASSERT_FALSE(std::filesystem::exists(wal));
  std::filesystem::create_symlink(wal, dir.file("to-wal"));
  std::filesystem::create_symlink("s.sqlite3-shm", dir.file("to-shm"));  // relative, beside it
  std::filesystem::create_symlink(dir.file("to-wal"), dir.file("to-link"));  // a link to a link
  std::filesystem::create_symlink(dir.file("folder"), dir.file("folder-link"));
  std::filesystem::create_symlink(save, dir.file("save-link"));
  const std::vector<std::vector<std::string>> linked = {
      {"--log", dir.file("to-wal")},
      {"--record", dir.file("to-wal")},
      {"--dump", dir.file("to-wal")},
      {"--dump", dir.file("to-shm") + "@0.5"},
      {"--analytics", dir.file("to-link")},
      {"--log", dir.file("folder-link/../s.sqlite3-wal")},
      {"--log", dir.file("folder-link/../../") + std::filesystem::path(dir.path).filename().string() + "/to-wal"},
  };
  for (const auto& extra : linked) {
    std::vector<std::string> args = base;
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = e2e::run(kTestHost, args);
    EXPECT_EQ(r.exitCode, 2) << joined(args) << "\n" << r.err;
    EXPECT_NE(r.err.find(extra[0]), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(wal)) << joined(args);
    EXPECT_EQ(e2e::readFile(save), saveBytes) << joined(args);
  }
  // The save given as a link: its log is the one beside the file it leads to.
  for (const char* option : {"--log", "--record", "--dump"}) {
    auto r = e2e::run(kTestHost, {"--headless", "--scene", "EngineSmoke", "--save", dir.file("save-link"), "--seconds",
                                  "1", option, wal});
    EXPECT_EQ(r.exitCode, 2) << option << "\n" << r.err;
    EXPECT_NE(r.err.find("-wal"), std::string::npos) << r.err;
  }

  // The analytics file beside a save that is itself called analytics.jsonl.
  auto r = e2e::run(kTestHost, {"--headless", "--scene", "EngineSmoke", "--save", dir.file("analytics.jsonl"),
                                "--seconds", "1"});
  EXPECT_EQ(r.exitCode, 2) << r.err;
}

}  // namespace
