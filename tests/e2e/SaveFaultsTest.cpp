// The save seen from the command line when it cannot be written: the warning reaches stderr and
// the log at once (once), the notice is up, what was stored is still played, and the progress
// lands once the save can be written again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "e2e/Run.h"

namespace {
using nlohmann::json;

std::vector<std::string> smoke(const std::string& save, const std::string& log, const char* seconds) {
  return {"--headless", "--scene", "EngineSmoke", "--save", save, "--log", log, "--seconds", seconds, "--report"};
}

// The search resumes one character after each match, so overlapping ones count: "aa" occurs twice
// in "aaa".
std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A save written by another program: the save's table, then `rows` (SQL).
void writeSave(const std::string& file, const std::string& rows) {
  sqlite3* db = nullptr;
  // ASSERT_EQ leaves only this helper; the calling test goes on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  const std::string sql =
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
      "('float','int','string')), value NOT NULL);" +
      rows;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Another program holding the save's lock while the game runs.
struct Lock {
  // Holds the lock through an open connection, so the lock lasts exactly as long as this object.
  // The plain case leaves a write transaction open; the exclusive case ends its transaction but
  // keeps the lock.
  sqlite3* db = nullptr;
  Lock(const std::string& file, bool exclusive) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Must come before the transaction: in this mode SQLite does not release its file lock at
    // COMMIT, but keeps it until the connection closes.
    if (exclusive) sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    if (exclusive) {
      EXPECT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    }
  }
  // Closing also rolls back the transaction that the plain case leaves open.
  ~Lock() { sqlite3_close(db); }
};

TEST(SaveFaults, ALockedSaveIsToldOnceShownAsANoticeAndItsProgressIsKept) {
  for (bool exclusive : {false, true}) {
    SCOPED_TRACE(exclusive ? "locked before the game started" : "write lock");
    e2e::TempDir dir;
    const std::string save = dir.file("s.sqlite3");
    // The unlocked first run creates the save and leaves 7 ticks in it, the starting point for
    // both later runs.
    ASSERT_EQ(e2e::run(e2e::kTestHost, smoke(save, dir.file("first.log"), "2")).exitCode, 0);
    e2e::Result r;
    {
      // The inner block ends the lock before the last run starts, which needs to be able to write.
      Lock lock(save, exclusive);
      r = e2e::run(e2e::kTestHost, smoke(save, dir.file("log.jsonl"), "3"));
    }
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(count(r.err, "not being saved"), 1u) << r.err;
    json report = e2e::lastJsonLine(r.out);
    EXPECT_EQ(report["notices"], json::array({"Progress is not being saved"}));
    EXPECT_EQ(report["prefs"]["ticks"]["float"], 7 + 11);  // the stored 7 went on counting
    int warnings = 0, shown = 0;
    for (const json& line : e2e::jsonLines(e2e::readFile(dir.file("log.jsonl")))) {
      if (line.value("event", "") == "warning" &&
          line["message"].get<std::string>().find("not being saved") != std::string::npos)
        ++warnings;
      // Only the notice going up is counted, so a later line with "shown" false would not spoil
      // the count.
      if (line.value("event", "") == "notice" && line["shown"] == true) ++shown;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(shown, 1);

    // Unlocked, the next run goes on from what the first one stored: the locked run could write
    // nothing, not even when it closed.
    auto after = e2e::run(e2e::kTestHost, smoke(save, dir.file("after.log"), "1"));
    ASSERT_EQ(after.exitCode, 0) << after.err;
    json again = e2e::lastJsonLine(after.out);
    EXPECT_FALSE(again.contains("notices"));
    // 10 ticks, from the stored 7. Had the locked run's 11 been saved, this would be 18 + 3 = 21.
    EXPECT_EQ(again["prefs"]["ticks"]["float"], 7 + 3);
  }
}

TEST(SaveFaults, TextsThatAreNotUtf8AreWrittenWithReplacementCharacters) {
  e2e::TempDir dir;
  const std::string save = dir.file("s.sqlite3");
  // The casts put raw bytes into text columns. The key is "Lvl" and a byte FF, which UTF-8 never
  // uses; in the value, C3 opens a two-byte character but 28, a "(", cannot continue it.
  writeSave(save, "INSERT INTO prefs VALUES(CAST(x'4c766cff' AS TEXT), 'string', CAST(x'c328' AS TEXT));");
  auto r = e2e::run(e2e::kTestHost, {"--headless", "--scene", "EngineSmoke", "--save", save, "--seconds", "1",
                                     "--press", "Count\xff\xfe@0.5", "--log", dir.file("log.jsonl"), "--record",
                                     dir.file("rec.jsonl"), "--report"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json report = e2e::lastJsonLine(r.out);
  // EF BF BD is the replacement character U+FFFD. It stands for the broken byte alone, so the "("
  // after C3 survives.
  EXPECT_EQ(report["prefs"]["Lvl\xEF\xBF\xBD"]["string"], "\xEF\xBF\xBD(");
  std::string log = e2e::readFile(dir.file("log.jsonl"));
  // Parsing throws on invalid UTF-8, so a raw byte left in the log would fail the test here.
  EXPECT_FALSE(e2e::jsonLines(log).empty());
  // FF and FE are replaced one by one, hence two replacement characters.
  EXPECT_NE(log.find("Count\xEF\xBF\xBD\xEF\xBF\xBD"), std::string::npos);
  std::string record = e2e::readFile(dir.file("rec.jsonl"));
  EXPECT_EQ(e2e::jsonLines(record).at(0)["press"], "Count\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(SaveFaults, TheReportOfASaveWithManyKeysListsThemAll) {
  e2e::TempDir dir;
  const std::string save = dir.file("s.sqlite3");
  // Counts i from 0 to 199999, giving 200000 rows. Padding to six digits makes text order match
  // number order: k000002 sorts before k000010.
  writeSave(save,
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999) "
            "INSERT INTO prefs SELECT printf('k%06d', i), 'int', i FROM n;");
  auto r = e2e::run(e2e::kTestHost, {"--headless", "--scene", "EngineSmoke", "--save", save, "--seconds", "0.1",
                                     "--report"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json prefs = e2e::lastJsonLine(r.out)["prefs"];
  // The scene's own "ticks" is taken off if present, so the sum holds whether or not so short a
  // run stores it.
  ASSERT_EQ(prefs.size() - prefs.count("ticks"), 200000u);
  EXPECT_EQ(prefs["k000000"]["int"], 0);
  EXPECT_EQ(prefs["k199999"]["int"], 199999);
  // Order is checked in the printed text, because the parsed object sorts its keys itself and
  // would hide a wrong order.
  EXPECT_LT(r.out.find("\"k000001\""), r.out.find("\"k000002\""));
}

}  // namespace
