// The save under faults: a full disk, a read-only file, another program's lock, during play and
// at start-up. Nothing readable is thrown away, each cause is told once, the store keeps trying
// without stalling a frame, and the progress reaches the file once the fault is gone.
#include <gtest/gtest.h>
#include <sqlite3.h>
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

}  // namespace
