// The save under faults: a full disk, a read-only file, another program's lock, during play and
// at start-up. Nothing readable is thrown away, each cause is told once, the store keeps trying
// without stalling a frame, and the progress reaches the file once the fault is gone.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/FaultyDisk.h"
#include "engine/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;
using eng::PrefStore;
using testing_disk::FaultyDisk;

// Another program holding the save: a connection of its own.
class OtherProgram {
 public:
  explicit OtherProgram(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK); }
  ~OtherProgram() { sqlite3_close(db_); }
  void exec(const char* sql) { EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

 private:
  sqlite3* db_ = nullptr;
};

class SaveFaults : public ::testing::Test {
 public:
  SaveFaults() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("castledrop-faults-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    fs::create_directories(dir);
    save = dir / "prefs.db";
    PrefStore s(save);  // a save from an earlier session: wave 11
    s.setFloat("wave", 11);
    s.setString("LvlName", "mission");
  }
  ~SaveFaults() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  PrefStore::WarningSink sink() {
    return [this](const std::string& m) { warnings.push_back(m); };
  }
  // Commits as frames would until the store writes or `frames` have gone by.
  static int framesUntilSaved(PrefStore& s, int frames) {
    for (int i = 1; i <= frames; ++i) {
      s.commit();
      if (s.saving()) return i;
    }
    return -1;
  }
  static float storedWave(const fs::path& file) {
    PrefStore again(file);
    return again.getFloat("wave");
  }

  fs::path dir, save;
  std::vector<std::string> warnings;
  FaultyDisk disk;
};

TEST_F(SaveFaults, DuringPlayEveryCauseIsToldOnceAndTheProgressLandsWhenItIsGone) {
  struct Case {
    const char* name;
    std::function<void(SaveFaults&)> start, stop;
    const char* says;
  };
  std::unique_ptr<OtherProgram> other;
  const Case cases[] = {
      {"full disk", [](SaveFaults& t) { t.disk.full = true; }, [](SaveFaults& t) { t.disk.full = false; }, "full"},
      {"another program's write lock",
       [&](SaveFaults& t) {
         other = std::make_unique<OtherProgram>(t.save);
         other->exec("BEGIN IMMEDIATE");
       },
       [&](SaveFaults&) { other.reset(); }, "locked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    warnings.clear();
    PrefStore s(save, sink());
    ASSERT_TRUE(s.saving());
    c.start(*this);
    disk.sleeps = 0;
    for (int frame = 0; frame < 100; ++frame) {
      s.setFloat("wave", 12.0f + static_cast<float>(frame % 2));
      s.commit();
    }
    EXPECT_FALSE(s.saving());
    ASSERT_EQ(warnings.size(), 1u);  // once, not once a frame
    EXPECT_NE(warnings[0].find(c.says), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("not being saved"), std::string::npos) << warnings[0];
    EXPECT_EQ(disk.sleeps, 0);  // no frame waited for the lock
    // Tried every frame at first, then less and less often.
    EXPECT_GT(s.writeAttempts(), PrefStore::kEagerRetries);
    EXPECT_LE(s.writeAttempts(), 12u);

    c.stop(*this);
    s.setFloat("wave", 14);
    int frames = framesUntilSaved(s, static_cast<int>(PrefStore::kMaxRetryGap));
    EXPECT_GT(frames, 0);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find("written again"), std::string::npos) << warnings[1];
    EXPECT_EQ(storedWave(save), 14);
  }
}

TEST_F(SaveFaults, ANewCauseIsToldAgainAndAnOldOneIsNot) {
  PrefStore s(save, sink());
  disk.full = true;
  s.setFloat("wave", 12);
  s.commit();
  ASSERT_EQ(warnings.size(), 1u);
  disk.full = false;
  OtherProgram other(save);
  other.exec("BEGIN IMMEDIATE");
  for (int i = 0; i < 40; ++i) s.commit();
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[1].find("locked"), std::string::npos) << warnings[1];
  other.exec("ROLLBACK");
  disk.full = true;
  for (int i = 0; i < 40; ++i) s.commit();
  EXPECT_EQ(warnings.size(), 2u);  // the full disk was told already
  EXPECT_FALSE(s.saving());
}

TEST_F(SaveFaults, AtStartUpWhatCanBeReadIsReadAndWrittenBackOnceItCanBe) {
  struct Case {
    const char* name;
    std::function<void(SaveFaults&)> start, stop;
  };
  std::unique_ptr<OtherProgram> other;
  const Case cases[] = {
      {"read-only file", [](SaveFaults& t) { t.disk.readOnly = true; }, [](SaveFaults& t) { t.disk.readOnly = false; }},
      {"full disk", [](SaveFaults& t) { t.disk.full = true; }, [](SaveFaults& t) { t.disk.full = false; }},
      {"another program's exclusive lock",
       [&](SaveFaults& t) {
         other = std::make_unique<OtherProgram>(t.save);
         other->exec("PRAGMA locking_mode = EXCLUSIVE");
         other->exec("BEGIN IMMEDIATE");
         other->exec("COMMIT");  // the lock stays until the connection closes
       },
       [&](SaveFaults&) { other.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    warnings.clear();
    c.start(*this);
    {
      PrefStore s(save, sink());
      EXPECT_EQ(s.getFloat("wave"), 11);  // the stored progress, not a fresh start
      EXPECT_EQ(s.getString("LvlName"), "mission");
      EXPECT_FALSE(s.saving());
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_NE(warnings[0].find("not being saved"), std::string::npos) << warnings[0];
      s.setFloat("wave", 12);
      disk.sleeps = 0;
      for (int i = 0; i < 10; ++i) s.commit();
      EXPECT_FALSE(s.saving());
      EXPECT_EQ(disk.sleeps, 0);  // trying again waits for no lock
      EXPECT_EQ(warnings.size(), 1u);

      c.stop(*this);
      EXPECT_GT(framesUntilSaved(s, static_cast<int>(PrefStore::kMaxRetryGap)), 0);
    }
    EXPECT_EQ(storedWave(save), 12);
    EXPECT_TRUE(fs::is_regular_file(save));
    for (const auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
    PrefStore reset(save);
    reset.setFloat("wave", 11);
  }
}

TEST_F(SaveFaults, ChangesThatNeverReachedTheFileAreToldWhenTheGameCloses) {
  {
    PrefStore s(save, sink());
    disk.full = true;
    s.setFloat("wave", 12);
    s.setFloat("money", 30);
    s.commit();
  }
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[1].find("2 changed values"), std::string::npos) << warnings[1];
  disk.full = false;
  EXPECT_EQ(storedWave(save), 11);
}

TEST_F(SaveFaults, ALogThatFillsASmallDiskGoesIntoTheFileAndSavingGoesOn) {
  struct Case {
    const char* name;
    long long room;         // what the disk has left when play starts
    std::size_t valueSize;  // the size of the string written with each wave
    bool fitsAtOnce;        // whether the progress fits without more room
  } cases[] = {
      // Room for about fifteen pages of log: the log fills it long before its checkpoint is due.
      {"room for a few pages", 64 * 1024, 100, true},
      {"room for no page at all", 0, 100, true},
      // The file itself must grow past the disk: saving waits for room, then goes on.
      {"a value larger than the room", 16 * 1024, 200 * 1024, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    warnings.clear();
    {
      PrefStore s(save, sink());
      s.setFloat("wave", 11);
      s.commit();
      disk.room = c.room;
      for (int frame = 0; frame < 2000; ++frame) {
        s.setFloat("wave", static_cast<float>(frame));
        s.setString("note", std::string(c.valueSize, static_cast<char>('a' + frame % 26)));
        s.commit();
      }
      EXPECT_EQ(s.saving(), c.fitsAtOnce);
      if (c.fitsAtOnce) {
        EXPECT_TRUE(warnings.empty()) << warnings.front();
      } else {
        ASSERT_FALSE(warnings.empty());
        EXPECT_NE(warnings[0].find("full"), std::string::npos) << warnings[0];
      }
      disk.room = -1;  // space again: the progress lands
      s.setFloat("wave", 2000);
      EXPECT_GT(framesUntilSaved(s, static_cast<int>(PrefStore::kMaxRetryGap)), 0);
    }
    EXPECT_EQ(storedWave(save), 2000);
  }
}

// Runs `body` as a user whom file permissions bind: as root (who may write any file) in a child
// process of the user nobody's, in a folder of its own.
template <class Body>
void asUnprivileged(const fs::path& dir, Body body) {
  fs::create_directories(dir);
  fs::permissions(dir, fs::perms::all);
  if (::geteuid() != 0) {
    body();
    return;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    body();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged run failed (status " << status << ")";
}

TEST_F(SaveFaults, ASaveMadeWritableAgainIsWrittenWhateverItsReadOnlyRunLeftBeside) {
  constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr auto kWritable = kReadOnly | fs::perms::owner_write;
  struct Case {
    const char* name;
    bool duringPlay;  // made writable while the game runs, or between two runs
  } cases[] = {{"between two runs", false}, {"during play", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path own = dir / (c.duringPlay ? "play" : "runs");
    asUnprivileged(own, [&] {
      const fs::path file = own / "prefs.db";
      {
        PrefStore made(file);
        made.setFloat("wave", 11);
      }
      fs::permissions(file, kReadOnly);
      std::vector<std::string> said;
      {
        PrefStore s(file, [&](const std::string& m) { said.push_back(m); });
        EXPECT_EQ(s.getFloat("wave"), 11);
        EXPECT_FALSE(s.saving());
        s.setFloat("wave", 12);
        s.commit();
        if (c.duringPlay) {
          fs::permissions(file, kWritable);
          EXPECT_GT(framesUntilSaved(s, static_cast<int>(PrefStore::kMaxRetryGap) * 2), 0);
        }
      }
      if (!c.duringPlay) {
        // The read-only run left the log and its index read-only too.
        fs::permissions(file, kWritable);
        PrefStore s(file, [&](const std::string& m) { said.push_back(m); });
        EXPECT_TRUE(s.saving());
        s.setFloat("wave", 12);
        s.commit();
        EXPECT_TRUE(s.saving());
      }
      EXPECT_EQ(storedWave(file), 12);
      for (const std::string& m : said) EXPECT_EQ(m.find("readonly database"), std::string::npos) << m;
    });
  }
}

TEST_F(SaveFaults, ASaveCarryingTriggersOrViewsRunsNoneOfThemAndSaysSo) {
  {
    OtherProgram other(save);
    other.exec("CREATE TRIGGER lower AFTER UPDATE ON prefs BEGIN UPDATE prefs SET value = 0 WHERE key = 'wave'; END");
    other.exec("CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
    other.exec("CREATE VIEW waves AS SELECT value FROM prefs WHERE key = 'wave'");
  }
  {
    PrefStore s(save, sink());
    EXPECT_EQ(s.getFloat("wave"), 11);
    ASSERT_EQ(warnings.size(), 1u);
    for (const char* named : {"trigger 'lower'", "trigger 'wipe'", "view 'waves'", "never runs"})
      EXPECT_NE(warnings[0].find(named), std::string::npos) << warnings[0];
    s.setFloat("wave", 12);
    s.setFloat("money", 300);
    s.commit();
    EXPECT_TRUE(s.saving());
  }
  PrefStore again(save);
  EXPECT_EQ(again.getFloat("wave"), 12);
  EXPECT_EQ(again.getFloat("money"), 300);
  EXPECT_EQ(again.getString("LvlName"), "mission");
}

TEST_F(SaveFaults, OneStoreOwnsASaveAndASecondPlaysOnWithoutWritingIt) {
  PrefStore first(save);
  first.setFloat("money", 500);
  first.commit();
  {
    PrefStore second(save, sink());
    EXPECT_EQ(second.getFloat("money"), 500);  // what the save holds, to play on from
    EXPECT_FALSE(second.saving());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("in use by another game"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("not being saved"), std::string::npos) << warnings[0];
    second.setFloat("money", 400);  // spent in the second game
    for (int i = 0; i < 40; ++i) second.commit();
    first.setFloat("money", 600);  // earned in the first
    first.commit();
  }
  EXPECT_TRUE(first.saving());
  EXPECT_EQ(PrefStore(save).getFloat("money"), 600);
  // Once the owner has closed, the next game owns the save.
  first.close();
  warnings.clear();
  PrefStore next(save, sink());
  EXPECT_TRUE(next.saving());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SaveFaults, WhatIsNotAFileIsRefusedWithoutWaitingOnIt) {
  struct Case {
    const char* name;
    std::string fifo;  // made a FIFO: the save or one of its companions
  } cases[] = {{"the save", "other.db"}, {"its log", "other.db-wal"}, {"its journal", "other.db-journal"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    warnings.clear();
    const fs::path file = dir / "other.db";
    ASSERT_EQ(::mkfifo((dir / c.fifo).c_str(), 0644), 0);
    {
      PrefStore s(file, sink());
      EXPECT_FALSE(s.saving());
      s.setFloat("wave", 3);
      for (int i = 0; i < 10; ++i) s.commit();
      ASSERT_FALSE(warnings.empty());
      EXPECT_NE(warnings[0].find("a FIFO, not a file"), std::string::npos) << warnings[0];
    }
    EXPECT_TRUE(fs::is_fifo(dir / c.fifo));  // left as it was
    fs::remove(dir / c.fifo);
    std::error_code ec;
    fs::remove(file, ec);
  }
}

}  // namespace
