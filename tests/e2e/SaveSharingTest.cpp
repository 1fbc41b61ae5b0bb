// The save among hostile neighbours, from the command line: two games on one save, a small disk,
// a file-size limit, a FIFO in the save's place. The game never hangs or dies, the notice tells
// when progress is not being saved, and what reaches the file is never less than what was there.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "e2e/Run.h"
#include "e2e/Saves.h"

namespace {
using nlohmann::json;

// Whether another program holds the save's lock (a game playing on it).
bool lockedByAnother(const std::string& save) {
  const int fd = ::open(save.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

float stored(const std::string& save, const std::string& key) {
  auto r = e2e::run(e2e::kGame, {"--headless", "--save", save, "--seconds", "0", "--report", "--scene", "menu"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return e2e::lastJsonLine(r.out)["prefs"][key]["float"].get<float>();
}

TEST(SaveSharing, ASecondGameOnTheSaveSaysSoAndNeverLowersTheMoney) {
  e2e::TempDir dir;
  const std::string save = e2e::saveWith(dir, "shared", {{"wave", 20}, {"money", 26000}, {"CreepNum", 1},
                                                         {"BigZombieNum", 1}, {"BrainPitcherZombieNum", 1}});
  auto game = [&](const char* seconds, const char* seed) {
    return e2e::run(e2e::kGame, {"--headless", "--autoplay", "--save", save, "--seconds", seconds, "--seed", seed,
                                 "--report", "--analytics", dir.file(std::string("analytics-") + seed)});
  };
  auto first = std::async(std::launch::async, game, "1500", "1");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!lockedByAnother(save) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(lockedByAnother(save)) << "the first game never took the save";
  const e2e::Result second = game("60", "2");
  EXPECT_NE(first.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "the first game ended too soon";
  const e2e::Result one = first.get();
  ASSERT_EQ(one.exitCode, 0) << one.err;
  ASSERT_EQ(second.exitCode, 0) << second.err;

  EXPECT_EQ(one.err.find("in use by another game"), std::string::npos) << one.err;
  EXPECT_NE(second.err.find("is in use by another game"), std::string::npos) << second.err;
  const json a = e2e::lastJsonLine(one.out), b = e2e::lastJsonLine(second.out);
  EXPECT_FALSE(a.contains("notices"));
  EXPECT_EQ(b["notices"], json::array({"Progress is not being saved"}));
  // The second game played from what the save held, and wrote none of it.
  EXPECT_GE(b["prefs"]["money"]["float"].get<float>(), 26000);
  const float money = stored(save, "money");
  EXPECT_EQ(money, a["prefs"]["money"]["float"].get<float>());
  EXPECT_GE(money, 26000);
  EXPECT_EQ(stored(save, "wave"), a["prefs"]["wave"]["float"].get<float>());
}

std::vector<std::string> ticking(const std::string& save, const char* seconds) {
  return {"--headless", "--scene", "EngineSmoke", "--save", save, "--seconds", seconds, "--report"};
}

// The ticks the save holds, read by a run of no frames.
float storedTicks(const std::string& save) {
  auto r = e2e::run(e2e::kTestHost, ticking(save, "0"));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return e2e::lastJsonLine(r.out)["prefs"]["ticks"]["float"].get<float>();
}

TEST(SaveSharing, AFileSizeLimitIsAFullDiskAndTheProgressStillLands) {
  e2e::TempDir dir;
  const std::string save = dir.file("s.sqlite3");
  ASSERT_EQ(e2e::run(e2e::kTestHost, ticking(save, "1")).exitCode, 0);
  // The log of four commits a second passes 100 KB in about six seconds of play.
  std::vector<std::string> args{"--fsize=102400", "--", e2e::kTestHost};
  for (const std::string& a : ticking(save, "60")) args.push_back(a);
  auto r = e2e::run("/usr/bin/prlimit", args);
  ASSERT_EQ(r.exitCode, 0) << r.err;  // not ended by SIGXFSZ
  const json report = e2e::lastJsonLine(r.out);
  EXPECT_FALSE(report.contains("notices")) << r.err;
  EXPECT_EQ(storedTicks(save), report["prefs"]["ticks"]["float"].get<float>());
}

// A small file system of its own, where this machine lets the test make one.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& at) : at_(at) {
    std::filesystem::create_directories(at);
    mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=200k") == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  std::string at_;
  bool mounted_ = false;
};

TEST(SaveSharing, OnASmallDiskTheSavesOwnLogNeverKeepsTheProgressOut) {
  e2e::TempDir dir;
  SmallDisk disk(dir.file("small"));
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here (the store's own tests cover it)";
  const std::string save = dir.file("small/s.sqlite3");
  // Two minutes at four commits a second would take the log to 2 MB: ten times the disk.
  std::vector<std::string> args = ticking(save, "120");
  args.insert(args.end(), {"--analytics", dir.file("analytics.jsonl")});
  auto r = e2e::run(e2e::kTestHost, args);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json report = e2e::lastJsonLine(r.out);
  EXPECT_FALSE(report.contains("notices")) << r.err;
  EXPECT_EQ(r.err.find("full"), std::string::npos) << r.err;
  EXPECT_EQ(storedTicks(save), report["prefs"]["ticks"]["float"].get<float>());
}

TEST(SaveSharing, WhatIsNotAFileInTheSavesPlaceIsRefusedAndTheGamePlaysOn) {
  for (const char* fifo : {"s.sqlite3", "s.sqlite3-wal"}) {
    SCOPED_TRACE(fifo);
    e2e::TempDir dir;
    const std::string save = dir.file("s.sqlite3");
    ASSERT_EQ(::mkfifo(dir.file(fifo).c_str(), 0644), 0);
    auto r = e2e::run(e2e::kTestHost, ticking(save, "2"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("is a FIFO, not a file"), std::string::npos) << r.err;
    EXPECT_EQ(e2e::lastJsonLine(r.out)["notices"], json::array({"Progress is not being saved"}));
  }
}

}  // namespace
