/*
 * Tests a key-value save kept in SQLite, from single reads and writes in memory up to a process
 * killed in mid-play. A typical file test writes through one PrefStore, lets it close or die, then
 * checks the result through a second store, through plain SQLite calls or through the raw bytes of
 * the file. The helpers give each test its own folder, damage or edit saves from outside the
 * store, and list the copies set aside. Stores on one file mostly follow one another: the braces
 * around a store make its destructor write and close before the next one opens. Warnings collect
 * in a vector, whose size shows whether a step stayed quiet.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "support/CaseName.h"

namespace {

namespace fs = std::filesystem;
using eng::PrefStore;

// A folder of its own for one test or one table row, deleted with everything in it when the object
// goes out of scope. It can't be copied, since two owners would delete the same folder.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    // The process id and two random numbers keep parallel runs apart. create_directories accepts a
    // folder that already exists, so the name alone has to be unique.
    path_ = fs::temp_directory_path() / ("castledrop-prefs-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing a filesystem error, which must not
    // escape a destructor. What can't be deleted stays behind without failing the test.
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Reads the bytes unchanged. A file that can't be opened reads as an empty string, so a caller
// that needs the file to exist must check that separately.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The parent folder must already exist, and a failed write is not
// reported here.
void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

fs::path plus(const fs::path& p, const std::string& suffix) {
  // `+=` appends to the name without a separator, so "prefs.db" and "-wal" give "prefs.db-wal";
  // `/` would name an entry inside "prefs.db".
  fs::path out = p;
  out += suffix;
  return out;
}

// Runs SQL on a database file directly, outside PrefStore.
void sqlExec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  // The message is copied before SQLite's buffer is freed, and the connection is closed before the
  // result is checked, so a failing statement leaves no handle or lock behind. A failed ASSERT
  // returns from this helper only; the calling test runs on.
  std::string message = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The first column of every row of a query, as text (a "file:" URI names the file with options).
std::vector<std::string> sqlColumn(const fs::path& file, const std::string& sql) {
  std::vector<std::string> out;
  sqlite3* db = nullptr;
  // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. The read-only
  // flag keeps a wrong path from creating an empty database.
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  // The loop ends on an error as well as after the last row, so a query that fails midway gives a
  // shorter list. SQL NULL comes out as the text "NULL", the same as a string with those letters.
  while (sqlite3_step(s) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(s, 0);
    out.emplace_back(t ? reinterpret_cast<const char*>(t) : "NULL");
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return out;
}

// Copies of a bad save kept beside it (not their companions).
std::vector<fs::path> corruptCopies(const fs::path& save) {
  // The order is whatever the directory gives, so callers count the copies or look through them
  // and don't rely on positions. The save's parent folder must exist, or the iterator throws.
  std::vector<fs::path> out;
  const std::string prefix = save.filename().string() + ".corrupt-";
  for (const auto& e : fs::directory_iterator(save.parent_path())) {
    std::string name = e.path().filename().string();
    bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.starts_with(prefix) && !companion) out.push_back(e.path());
  }
  return out;
}

std::string numbered(std::string prefix, int i) {
  prefix += std::to_string(i);
  return prefix;
}

// Formats a time as the names of set-aside copies carry it: 0 gives "19700101T000000Z". It uses
// UTC, so the machine's time zone doesn't change the name.
std::string utcStamp(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

class PrefStoreFile : public ::testing::Test {
 protected:
  PrefStore::WarningSink sink() {
    // The sink holds a pointer to the fixture, so a store that uses it must not outlive the test.
    // Stores local to a test body are gone before the fixture is.
    return [this](const std::string& m) { warnings.push_back(m); };
  }

  // Must be declared before `save`, whose initializer reads it; members are initialized in the
  // order of declaration.
  TempDir dir;
  fs::path save = dir.path() / "saves" / "prefs.db";  // "saves" does not exist yet
  std::vector<std::string> warnings;
};

TEST(PrefStore, AbsentKeysReadDefaults) {
  // An empty path asks for a store in memory only, which is why persistent() is false at the end.
  PrefStore s({});
  EXPECT_FALSE(s.has("Level"));
  EXPECT_EQ(s.getFloat("Level"), 0.0f);
  EXPECT_EQ(s.getInt("Level"), 0);
  EXPECT_EQ(s.getString("Level"), "");
  EXPECT_TRUE(s.all().empty());
  EXPECT_FALSE(s.persistent());
}

TEST(PrefStore, ReadingAnotherTypeGivesTheDefault) {
  // Each row writes "k" as one type and lists what all three getters must return. Nothing is
  // converted: the string "3" reads as the int 0, not 3, though has() still finds the key.
  struct Case {
    const char* name;
    std::function<void(PrefStore&)> write;
    float f;
    int i;
    std::string s;
  };
  const Case cases[] = {
      {"float", [](PrefStore& p) { p.setFloat("k", 2.5f); }, 2.5f, 0, ""},
      {"int", [](PrefStore& p) { p.setInt("k", 7); }, 0.0f, 7, ""},
      {"string", [](PrefStore& p) { p.setString("k", "3"); }, 0.0f, 0, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrefStore s({});
    c.write(s);
    EXPECT_TRUE(s.has("k"));
    EXPECT_EQ(s.getFloat("k"), c.f);
    EXPECT_EQ(s.getInt("k"), c.i);
    EXPECT_EQ(s.getString("k"), c.s);
  }
}

// A key holds one value with one type. The last write decides both, so the earlier float and
// string are gone and all() lists a single entry.
TEST(PrefStore, WritingAnotherTypeReplacesTheType) {
  PrefStore s({});
  s.setFloat("k", 1.5f);
  s.setString("k", "hi");
  s.setInt("k", 4);
  EXPECT_EQ(s.getFloat("k"), 0.0f);
  EXPECT_EQ(s.getString("k"), "");
  EXPECT_EQ(s.getInt("k"), 4);
  auto all = s.all();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].second.type, PrefStore::Type::Int);
}

// The order is by byte value, not by insertion or alphabet: "C" (0x43) comes before "a" (0x61),
// although it was written last.
TEST(PrefStore, AllListsEveryKeyInKeyOrderWithItsType) {
  PrefStore s({});
  s.setInt("b", 2);
  s.setString("a", "x");
  s.setFloat("C", 0.5f);
  auto all = s.all();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].first, "C");
  EXPECT_EQ(all[0].second.type, PrefStore::Type::Float);
  EXPECT_EQ(std::get<float>(all[0].second.value), 0.5f);
  EXPECT_EQ(all[1].first, "a");
  EXPECT_EQ(all[1].second.type, PrefStore::Type::String);
  EXPECT_EQ(std::get<std::string>(all[1].second.value), "x");
  EXPECT_EQ(all[2].first, "b");
  EXPECT_EQ(all[2].second.type, PrefStore::Type::Int);
  EXPECT_EQ(std::get<int>(all[2].second.value), 2);
}

TEST_F(PrefStoreFile, HostileAndCaseVariantKeysRoundTrip) {
  // Keys differing only in case must stay apart, and the empty string is a key like the others.
  // Quotes, semicolons and parameter marks would break a store that pasted keys into its SQL text.
  const std::vector<std::string> keys = {
      "TutorialNum",
      "tutorialnum",
      "TUTORIALNUM",
      "'); DROP TABLE prefs;--",
      "it's \"quoted\"",
      "a;b;c",
      "",
      " ",
      "?1 :a @b $c %s",
      "line\nbreak",
      "château 城 🎯",
  };
  {
    PrefStore s(save, sink());
    // The value repeats the key and adds its index, so keys that were merged or swapped show up as
    // a wrong value and not just as a wrong count.
    for (std::size_t i = 0; i < keys.size(); ++i) s.setString(keys[i], keys[i] + "#" + std::to_string(i));
    s.commit();
  }
  PrefStore s(save, sink());
  EXPECT_TRUE(warnings.empty());
  ASSERT_EQ(s.all().size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(s.getString(keys[i]), keys[i] + "#" + std::to_string(i));
}

TEST_F(PrefStoreFile, ValuesPersistAcrossInstances) {
  const std::string big(100'000, 'z');
  // The length is given because a string built from the bare literal would stop at the NUL and
  // hold only "a".
  const std::string withNul("a\0b", 3);
  {
    PrefStore s(save, sink());
    EXPECT_TRUE(s.persistent());
    s.setInt("min", INT_MIN);
    s.setInt("max", INT_MAX);
    s.setFloat("pi", 3.14159274f);
    s.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    s.setFloat("huge", std::numeric_limits<float>::max());
    s.setFloat("inf", -std::numeric_limits<float>::infinity());
    // SQLite turns a bound NaN into NULL, which the NOT NULL value column refuses. The key must
    // survive all the same and read as 0 after reopening.
    s.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s.setString("big", big);
    s.setString("nul", withNul);
    s.setString("empty", "");
    s.setFloat("retyped", 9.0f);
    s.commit();
    // The key is already in the file as a float, so the write at closing has to change the type of
    // an existing row and not only its value.
    s.setInt("retyped", 9);
    s.setInt("late", 5);  // not committed: the destructor writes it
  }
  ASSERT_TRUE(fs::is_regular_file(save));
  {
    PrefStore s(save, sink());
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(s.getInt("min"), INT_MIN);
    EXPECT_EQ(s.getInt("max"), INT_MAX);
    EXPECT_EQ(s.getFloat("pi"), 3.14159274f);
    EXPECT_EQ(s.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.getFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(s.getFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(s.has("nan"));
    EXPECT_EQ(s.getFloat("nan"), 0.0f);
    EXPECT_EQ(s.getString("big"), big);
    EXPECT_EQ(s.getString("nul"), withNul);
    EXPECT_TRUE(s.has("empty"));
    EXPECT_EQ(s.getInt("retyped"), 9);
    EXPECT_EQ(s.getFloat("retyped"), 0.0f);
    EXPECT_EQ(s.getInt("late"), 5);
    // Twelve distinct keys were written; "retyped" counts once, though it was set twice.
    EXPECT_EQ(s.all().size(), 12u);
    // This change has no commit either. The third store proves that a save which was loaded, and
    // not just created, is also written on closing.
    s.setInt("max", 1);
  }
  PrefStore s(save, sink());
  EXPECT_EQ(s.getInt("max"), 1);
}

TEST_F(PrefStoreFile, FileIsAPlainSqliteDatabaseWithTheSaveSchema) {
  {
    PrefStore s(save);
    s.setFloat("f", 0.25f);
    s.setInt("i", -3);
    s.setString("s", "text");
  }
  // SQLite keeps the text of CREATE TABLE as it was given, so even a change of spacing in the
  // store's schema fails here.
  EXPECT_EQ(sqlColumn(save, "SELECT sql FROM sqlite_master WHERE type = 'table'"),
            std::vector<std::string>{
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
                "('float','int','string')), value NOT NULL)"});
  // The value column has no declared type, so SQLite converts nothing and typeof() shows how each
  // value was bound. 0.25 is exact in binary and prints without rounding.
  EXPECT_EQ(
      sqlColumn(save,
                "SELECT key || '|' || type || '|' || typeof(value) || '|' || value FROM prefs ORDER BY key"),
      (std::vector<std::string>{"f|float|real|0.25", "i|int|integer|-3", "s|string|text|text"}));
  EXPECT_EQ(sqlColumn(save, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});

  // The table itself must refuse bad rows from other programs: the CHECK rejects the type 'bool',
  // and NOT NULL rejects a missing value.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('b', 'bool', 1)", nullptr, nullptr, nullptr),
            SQLITE_CONSTRAINT);
  EXPECT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('n', 'int', NULL)", nullptr, nullptr, nullptr),
            SQLITE_CONSTRAINT);
  sqlite3_close(db);
}

TEST_F(PrefStoreFile, CrashedProcessLosesOnlyUncommittedChanges) {
  fs::create_directories(save.parent_path());
  // The child reports through its exit code, since a failed expectation there would never reach
  // the parent: 0 means exactly one transaction was committed, 3 means another count. _Exit runs
  // no destructors, so the pending changes are not written on the way out.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    {
      PrefStore s(save);
      s.setInt("committed", 1);
      s.setString("name", "keep");
      s.commit();
      s.setInt("pending", 2);
      s.setString("name", "lost");
      std::_Exit(s.transactionsCommitted() == 1 ? 0 : 3);  // dies without closing the store
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  // When the last connection closes cleanly, SQLite folds the log into the file and deletes it.
  // Finding it here shows that the next store really has to recover the commit from the log.
  EXPECT_TRUE(fs::exists(plus(save, "-wal")));  // the commit still lives in the log

  PrefStore s(save, sink());
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(s.getInt("committed"), 1);
  EXPECT_EQ(s.getString("name"), "keep");
  EXPECT_FALSE(s.has("pending"));
}

TEST_F(PrefStoreFile, CommitRunsOneTransactionPerChangedFrameAndNoneWhenClean) {
  PrefStore s(save, sink());
  s.commit();
  EXPECT_EQ(s.transactionsCommitted(), 0u);

  for (int i = 0; i < 50; ++i) s.setInt(numbered("k", i), i);
  // "k0" goes from int 0 to float 1 within the same frame. It must still end as one row, so the
  // count stays 50 and the whole frame is one transaction.
  s.setFloat("k0", 1.0f);
  s.commit();
  EXPECT_EQ(s.transactionsCommitted(), 1u);
  // A second connection reads while the store is open; in WAL mode a reader sees the last commit
  // without blocking the writer.
  EXPECT_EQ(sqlColumn(save, "SELECT count(*) FROM prefs"), std::vector<std::string>{"50"});

  s.commit();
  s.setInt("k7", 7);  // the value it already holds
  s.commit();
  EXPECT_EQ(s.transactionsCommitted(), 1u);

  s.setInt("k7", 8);
  s.commit();
  EXPECT_EQ(s.transactionsCommitted(), 2u);
  EXPECT_EQ(sqlColumn(save, "SELECT value FROM prefs WHERE key = 'k7'"), std::vector<std::string>{"8"});
  EXPECT_TRUE(warnings.empty());
}

TEST_F(PrefStoreFile, FailedCommitKeepsChangesForTheNextFrame) {
  PrefStore s(save, sink());
  s.setInt("a", 1);
  s.commit();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, so both commits below fail while reads from the store
  // still give the new values from memory.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  s.setInt("a", 2);
  s.setString("b", "x");
  s.commit();
  s.commit();
  EXPECT_EQ(s.transactionsCommitted(), 1u);
  EXPECT_EQ(warnings.size(), 1u);  // once, not every frame
  EXPECT_EQ(s.getInt("a"), 2);
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  s.commit();
  // Both waiting changes go out in one transaction. The failed tries were not counted, so the
  // total goes from 1 to 2.
  EXPECT_EQ(s.transactionsCommitted(), 2u);
  EXPECT_EQ(sqlColumn(save, "SELECT key || '=' || value FROM prefs ORDER BY key"),
            (std::vector<std::string>{"a=2", "b=x"}));
}

// Without a file the count follows the same rule: the commits before and after the change find
// nothing to write and add nothing.
TEST(PrefStore, InMemoryStoreCountsTransactionsTheSameWay) {
  PrefStore s({});
  s.commit();
  s.setString("a", "b");
  s.commit();
  s.commit();
  EXPECT_EQ(s.transactionsCommitted(), 1u);
  EXPECT_EQ(s.getString("a"), "b");
}

TEST_F(PrefStoreFile, UnreadableSaveIsMovedAsideAndANewOneStarted) {
  // Each row leaves a bad save at the given path. Some are not databases at all; others are sound
  // SQLite files whose schema the store can't use. Both kinds must end the same way.
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"random bytes",
       [](const fs::path& p) {
         // The fixed seed gives the same bytes on every run, so a failure can be repeated.
         std::mt19937 rng(42);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(rng());
         writeFile(p, bytes);
       }},
      {"truncated save",
       [](const fs::path& p) {
         {
           PrefStore s(p);
           // 400 values of 100 characters take at least 40,000 bytes, so the database spans many
           // pages and cutting it in half removes whole ones.
           for (int i = 0; i < 400; ++i) s.setString(numbered("key", i), std::string(100, 'v'));
         }
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
      {"one byte", [](const fs::path& p) { writeFile(p, "x"); }},
      {"a hundred zero bytes", [](const fs::path& p) { writeFile(p, std::string(100, '\0')); }},
      {"header only",
       [](const fs::path& p) { writeFile(p, std::string("SQLite format 3\0", 16) + "\x10\x00"); }},
      {"key index that does not match its table",
       [](const fs::path& p) {
         // The page size is fixed so that the offsets used below hold: page 1 covers bytes 0 to
         // 4095 and page 2 covers 4096 to 8191.
         sqlExec(p,
                 "PRAGMA page_size = 4096; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL "
                 "CHECK (type IN ('float','int','string')), value NOT NULL); INSERT INTO prefs VALUES('wave', "
                 "'float', 11.0)");
         std::string bytes = readFile(p);
         // The table's row lives on page 2, the key's index on page 3: change the row's key only.
         const auto at = bytes.find("wave", 4096);
         ASSERT_TRUE(at != std::string::npos && at < 8192);
         // "wave" becomes "wav]" in the table while the index keeps "wave". The length is
         // unchanged, so both pages stay well formed and only comparing them reveals the damage.
         bytes[at + 3] = ']';
         writeFile(p, bytes);
       }},
      {"no prefs table", [](const fs::path& p) { sqlExec(p, "CREATE TABLE scores(id INTEGER, name TEXT)"); }},
      {"prefs table with other columns",
       [](const fs::path& p) {
         sqlExec(p,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, data); INSERT INTO prefs VALUES('a', "
                 "'int', 1)");
       }},
      {"value column of a declared type",
       [](const fs::path& p) {
         // The row itself is valid here; the declared type is what makes the table unusable. A
         // TEXT column would store the number 3 as the text '3', losing the kind of the value.
         sqlExec(p,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT NOT NULL);"
                 "INSERT INTO prefs VALUES('LvlName', 'string', 'mission')");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each row, so the counts of copies below never include those of an earlier
    // row.
    TempDir caseDir;
    const fs::path file = caseDir.path() / "prefs.db";
    c.make(file);
    ASSERT_TRUE(fs::is_regular_file(file));
    // Taken before the store opens the file, to show later that the copy holds the bad save byte
    // for byte.
    const std::string badBytes = readFile(file);
    warnings.clear();
    {
      PrefStore s(file, sink());
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_TRUE(s.persistent());
      EXPECT_TRUE(s.all().empty());
      s.setInt("fresh", 11);
    }
    auto copies = corruptCopies(file);
    ASSERT_EQ(copies.size(), 1u);
    // The name ends right after the stamp: with no earlier copy in the folder, no number is added.
    EXPECT_TRUE(
        std::regex_match(copies[0].filename().string(), std::regex(R"(prefs\.db\.corrupt-\d{8}T\d{6}Z)")))
        << copies[0];
    EXPECT_EQ(readFile(copies[0]), badBytes);
    for (const char* companion : {"-wal", "-shm", "-journal"})
      EXPECT_FALSE(fs::exists(plus(copies[0], companion)));
    EXPECT_NE(warnings[0].find(copies[0].string()), std::string::npos) << warnings[0];

    // The replacement must be a sound save: opening it again adds no warning and no second copy,
    // and finds the value written at closing.
    PrefStore again(file, sink());
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(again.getInt("fresh"), 11);
    EXPECT_EQ(corruptCopies(file).size(), 1u);
  }
}

// A save a person edited with the sqlite3 tool: a float key given a lossless number of another
// kind (SQLite stores `value=8` as INTEGER, `value='12'` as text) reads as that number; a row
// that is truly bad is skipped with a warning naming its key, the other keys are kept, and the
// file stays as it is (nothing moved aside, the edited row untouched) until the game writes.
struct Edit {
  const char* name;
  // Run against a closed save that holds wave=3, money=50, LvlName='mission' and brnum=1.
  const char* sql;
  const char* key;
  std::optional<float> reads;  // the float it reads as; nothing: the row is skipped
};

const Edit kEdits[] = {
    {"an INTEGER for a float", "UPDATE prefs SET value=8 WHERE key='wave'", "wave", 8},
    {"a REAL for a float", "UPDATE prefs SET value=8.5 WHERE key='wave'", "wave", 8.5f},
    {"numeric text for a float", "UPDATE prefs SET value='12' WHERE key='wave'", "wave", 12},
    {"numeric text with spaces and an exponent", "UPDATE prefs SET value=' 1.5e2 ' WHERE key='wave'", "wave", 150},
    {"a negative INTEGER", "UPDATE prefs SET value=-3 WHERE key='money'", "money", -3},
    {"a new float row in text", "INSERT INTO prefs VALUES('CreepNum', 'float', '1')", "CreepNum", 1},
    {"an INTEGER no float holds", "UPDATE prefs SET value=16777217 WHERE key='wave'", "wave", std::nullopt},
    {"words for a float", "UPDATE prefs SET value='eight' WHERE key='wave'", "wave", std::nullopt},
    {"hexadecimal text", "UPDATE prefs SET value='0x10' WHERE key='wave'", "wave", std::nullopt},
    {"infinity in text", "UPDATE prefs SET value='inf' WHERE key='wave'", "wave", std::nullopt},
    {"a REAL beyond a float", "UPDATE prefs SET value=1e300 WHERE key='wave'", "wave", std::nullopt},
    {"a blob for a float", "UPDATE prefs SET value=x'0102' WHERE key='wave'", "wave", std::nullopt},
    {"an unknown type", "PRAGMA ignore_check_constraints=ON; UPDATE prefs SET type='bool' WHERE key='wave'", "wave",
     std::nullopt},
    {"text for an int", "UPDATE prefs SET value='seven' WHERE key='brnum'", "brnum", std::nullopt},
    {"a number for a string", "UPDATE prefs SET value=5 WHERE key='LvlName'", "LvlName", std::nullopt},
};

class EditedSave : public ::testing::TestWithParam<Edit> {};

TEST_P(EditedSave, ReadsWhatANumberMeansAndSkipsOnlyWhatIsBad) {
  const Edit& e = GetParam();
  TempDir dir;
  const fs::path save = dir.path() / "prefs.db";
  {
    PrefStore s(save);
    s.setFloat("wave", 3);
    s.setFloat("money", 50);
    s.setString("LvlName", "mission");
    s.setInt("brnum", 1);
  }
  // The store above is closed by now, so the tool's connection is the last one, and closing it
  // leaves the edit in the database file itself, where readFile sees it.
  sqlExec(save, e.sql);
  const std::string edited = readFile(save);
  std::vector<std::string> warnings;
  PrefStore s(save, [&](const std::string& m) { warnings.push_back(m); });
  EXPECT_TRUE(s.persistent());
  EXPECT_TRUE(corruptCopies(save).empty()) << "nothing is moved aside";
  if (e.reads) {
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(s.getFloat(e.key), *e.reads);
  } else {
    ASSERT_EQ(warnings.size(), 1u);
    // The key is looked for in its quotes, so a mention of the same letters elsewhere in the
    // warning doesn't count.
    EXPECT_NE(warnings[0].find(std::string("'") + e.key + "'"), std::string::npos) << warnings[0];
    EXPECT_FALSE(s.has(e.key));
  }
  // The other keys are kept.
  const std::string key = e.key;
  // Each line reads as "unless this is the edited key, its value is unchanged". For the added key
  // "CreepNum" all four values are checked.
  EXPECT_TRUE(key == "wave" || s.getFloat("wave") == 3);
  EXPECT_TRUE(key == "money" || s.getFloat("money") == 50);
  EXPECT_TRUE(key == "LvlName" || s.getString("LvlName") == "mission");
  EXPECT_TRUE(key == "brnum" || s.getInt("brnum") == 1);
  // Nothing was set since loading, so there is nothing to write. An INTEGER 8 read as the float 8
  // must not count as a change either.
  s.commit();
  EXPECT_EQ(readFile(save), edited) << "the file stays as it was";
  // The next write of the key stores what the game means by it.
  s.setFloat(e.key, 9);
  s.close();  // the next game owns the save once this one is done with it
  warnings.clear();
  PrefStore again(save, [&](const std::string& m) { warnings.push_back(m); });
  EXPECT_TRUE(warnings.empty());
  // The key reads as a float even where the row was a string, an int or skipped at loading: the
  // new write replaces the type and the value of the old row.
  EXPECT_EQ(again.getFloat(e.key), 9);
}

INSTANTIATE_TEST_SUITE_P(Sqlite3, EditedSave, ::testing::ValuesIn(kEdits), test::caseName<Edit>);

TEST_F(PrefStoreFile, ASaveWhoseHeaderOnlyAllowsReadingIsMovedAsideAndItsValuesGoOn) {
  {
    PrefStore s(save);
    s.setFloat("wave", 11);
    s.setString("LvlName", "mission");
  }
  std::string bytes = readFile(save);
  // Byte 18 of the header is SQLite's write version and byte 19 its read version. Raising only the
  // first above 2 makes SQLite open the file as read-only, so the values can still be loaded.
  bytes[18] = 5;  // a file format SQLite may read but not write
  writeFile(save, bytes);
  {
    PrefStore s(save, sink());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("with the 2 values it held"), std::string::npos) << warnings[0];
    EXPECT_TRUE(s.saving());
    EXPECT_EQ(s.getFloat("wave"), 11);
    s.commit();
    EXPECT_TRUE(s.saving());
  }
  ASSERT_EQ(corruptCopies(save).size(), 1u);
  // The copy keeps the altered header: the old file is set aside as it was, and the values are
  // written to a new one.
  EXPECT_EQ(readFile(corruptCopies(save)[0]), bytes);
  PrefStore again(save, sink());
  // The vector was not cleared, so a size of 1 means this second opening said nothing.
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(again.getFloat("wave"), 11);
  EXPECT_EQ(again.getString("LvlName"), "mission");
}

TEST_F(PrefStoreFile, CorruptCopyTakesItsCompanionsAndNeverReplacesAnEarlierCopy) {
  fs::create_directories(save.parent_path());
  // 5000 bytes of the letter Z are no SQLite header, so the store has to move the file aside, and
  // its log with it.
  writeFile(save, std::string(5000, '\x5a'));
  writeFile(plus(save, "-wal"), "old log");
  // Earlier copies named for every second this test might run in.
  std::set<fs::path> earlier;
  const std::time_t now = std::time(nullptr);
  // Seven names, from one second before now to five after. The store must open within that time,
  // or its stamp would be free and no number would be needed.
  for (std::time_t t = now - 1; t <= now + 5; ++t) {
    fs::path p = plus(save, ".corrupt-" + utcStamp(t));
    writeFile(p, "earlier");
    earlier.insert(p);
  }

  { PrefStore s(save, sink()); }
  ASSERT_EQ(warnings.size(), 1u);
  fs::path copy;
  for (const fs::path& p : corruptCopies(save)) {
    if (earlier.count(p)) {
      EXPECT_EQ(readFile(p), "earlier");
    } else {
      EXPECT_TRUE(copy.empty()) << "second new copy " << p;
      copy = p;
    }
  }
  ASSERT_FALSE(copy.empty());
  const std::string name = copy.string();
  // The stamp holds no dash, so the last dash in the path is the one before the added number:
  // "...19700101T000000Z-1" splits into an earlier name and "-1".
  const auto dash = name.rfind('-');
  EXPECT_TRUE(earlier.count(fs::path(name.substr(0, dash)))) << name;  // an earlier name, numbered
  EXPECT_EQ(name.substr(dash), "-1");
  EXPECT_EQ(readFile(copy), std::string(5000, '\x5a'));
  EXPECT_EQ(readFile(plus(copy, "-wal")), "old log");
  // The new save may have a log of its own or none, and a missing file reads as empty; the old
  // content must not be there in either case, since it belongs to the copy.
  EXPECT_NE(readFile(plus(save, "-wal")), "old log");
}

TEST_F(PrefStoreFile, SaveThatCannotBeCreatedFallsBackToMemory) {
  struct Case {
    const char* name;
    fs::path path;
    // Puts the obstacle in place just before the store opens. The lambdas hold references to
    // `blocker` and `folder`, which are therefore declared first.
    std::function<void()> make;
  };
  const fs::path blocker = dir.path() / "blocker";
  const fs::path folder = dir.path() / "folder.db";
  const Case cases[] = {
      {"parent is a file", blocker / "prefs.db", [&] { writeFile(blocker, "not a folder"); }},
      {"save is a folder", folder, [&] { fs::create_directories(folder / "inside"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    warnings.clear();
    PrefStore s(c.path, sink());
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(s.persistent());
    // The store still names the path it was asked for, though it keeps its values in memory.
    EXPECT_EQ(s.path(), c.path);
    s.setInt("still", 3);
    s.commit();
    EXPECT_EQ(s.getInt("still"), 3);
    // The fallback is told once at opening; later commits must not repeat it.
    EXPECT_EQ(warnings.size(), 1u);
  }
  // What stood in the way is left alone: the file keeps its content, and the folder is not set
  // aside like a corrupt save.
  EXPECT_EQ(readFile(blocker), "not a folder");
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_TRUE(corruptCopies(folder).empty());
}

}  // namespace

// A long play: the log (-wal) is moved into the database file on the store's own thread as it
// grows (the file alone, without its log, holds the values then), and when commits come too fast
// for that, the commit copies it itself, so the log never grows without end. The file keeps one
// row per key, which another program reads as written.
TEST_F(PrefStoreFile, TheLogGoesIntoTheFileAsItGrowsAndEveryKeyKeepsOneRow) {
  PrefStore s(save, sink());
  // Frame f writes f * 10 + k to key k, so the values differ from frame to frame and no commit is
  // skipped as unchanged. `from` continues the numbering of the previous call.
  auto play = [&](int frames, int from, std::chrono::microseconds pause) {
    for (int frame = from; frame < from + frames; ++frame) {
      for (int k = 0; k < 5; ++k) s.setFloat(numbered("k", k), static_cast<float>(frame * 10 + k));
      s.commit();
      std::this_thread::sleep_for(pause);
    }
  };
  // The short pause after each frame gives the store's thread time to copy the log while play goes
  // on.
  play(1300, 0, std::chrono::microseconds(300));
  EXPECT_GE(s.checkpoints(), 1u);
  // With immutable=1 SQLite ignores the log and takes no locks, so the query sees only what has
  // reached the database file.
  const std::string fileAlone = "file:" + fs::absolute(save).string() + "?immutable=1";
  EXPECT_EQ(sqlColumn(fileAlone, "SELECT count(*) FROM prefs"), std::vector<std::string>{"5"})
      << "the values are in the file itself";

  // Each commit adds a page to the log: 20,000 of them would be 20,000 pages. While the thread
  // syncs, commits go on past the commit-time bound, by as many as come in one sync on a busy disk.
  play(20000, 1300, std::chrono::microseconds(0));
  // The bound is half of what 20,000 pages of 4096 bytes would take. SQLite reuses the log from
  // its start after a checkpoint and doesn't normally shrink it, so the size shows the longest the
  // log has been.
  EXPECT_LT(fs::file_size(plus(save, "-wal")), 10000u * 4096u) << "the log grows without end";
  EXPECT_EQ(sqlColumn(save, "SELECT count(*) FROM prefs"), std::vector<std::string>{"5"});
  // The last frame is 1300 + 20000 - 1 = 21299, and 21299 * 10 + 3 = 212993, which a float holds
  // exactly.
  EXPECT_EQ(sqlColumn(save, "SELECT value FROM prefs WHERE key = 'k3'"), std::vector<std::string>{"212993.0"});
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// A game killed outright (SIGKILL, as a phone's system ends an app) at any moment of a long play,
// checkpoints under way included, loses at most the frame it was making: the save it leaves
// opens with no warning, holds the last frame the game finished and no half of a frame, and the
// next run goes on from there.
TEST_F(PrefStoreFile, AKilledGameLosesAtMostTheFrameInProgress) {
  fs::create_directories(save.parent_path());
  // The seed fixes the frames at which the kills are aimed; where in a commit each one lands still
  // depends on timing.
  std::mt19937 dice(7);
  int frame = 0;  // the frame the save holds
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    // Each round plays at least 800 frames beyond what the save holds, so the kill comes in the
    // middle of a long run and not at start-up.
    const int killAt = frame + std::uniform_int_distribution<int>(800, 3000)(dice);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe[0]);
      PrefStore s(save);
      for (int f = frame + 1;; ++f) {
        for (int k = 0; k < 5; ++k) s.setFloat(numbered("k", k), static_cast<float>(f * 10 + k));
        s.setInt("frame", f);
        s.commit();
        // Sent only after commit() has returned, so a number the parent reads is a frame that must
        // survive. A write this small goes into a pipe whole, so the parent never reads half a
        // number.
        if (::write(pipe[1], &f, sizeof f) != sizeof f) std::_Exit(3);  // the frame is done
      }
    }
    ::close(pipe[1]);
    // The parent has closed its own writing end; otherwise the reads after the kill would wait
    // forever and not end with the child. Those reads matter because the pipe may still hold
    // frames finished before the signal arrived, and `done` must be the last of them.
    int done = frame, next = 0;
    while (done < killAt && ::read(pipe[0], &next, sizeof next) == sizeof next) done = next;
    ::kill(child, SIGKILL);
    while (::read(pipe[0], &next, sizeof next) == sizeof next) done = next;  // written before it died
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Makes sure the signal ended the child, and not the exit with code 3 after a failed write to
    // the pipe.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    PrefStore s(save, sink());
    EXPECT_TRUE(warnings.empty());
    // The next round continues from this frame. The store is closed at the end of the loop body,
    // before the next child opens the save.
    frame = s.getInt("frame");
    EXPECT_GE(frame, done) << "a finished frame was lost";
    // One more than `done` is possible: the child can die after its commit but before it reports
    // the frame.
    EXPECT_LE(frame, done + 1);
    // The five values and the frame number were set before the same commit, so a value from
    // another frame would mean that a transaction was applied in part.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s.getFloat(numbered("k", k)), static_cast<float>(frame * 10 + k)) << k;
  }
  // Six rounds of at least 800 frames each, which shows that every run went on from the save and
  // did not start over.
  EXPECT_GT(frame, 6 * 800);
}
