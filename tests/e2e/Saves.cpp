/*
 * Prepares the SQLite save files that end-to-end runs start from. The game itself creates a save
 * in a run of zero seconds, and only then are rows written into its prefs table, so the schema is
 * the game's own. Failures while making a save or storing floats become test failures, whereas
 * editing with SQL hands the error text back to the caller.
 */
#include "e2e/Saves.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace e2e {

void putFloats(const std::string& save, const Floats& keys) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* put = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, 'float', ?)", -1, &put, nullptr),
            SQLITE_OK);
  for (const auto& [key, value] : keys) {
    sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(put, 2, value);
    EXPECT_EQ(sqlite3_step(put), SQLITE_DONE) << sqlite3_errmsg(db);
    // A stepped statement must be reset before the next pair can be bound to it.
    sqlite3_reset(put);
  }
  sqlite3_finalize(put);
  sqlite3_close(db);
}

std::string saveWith(const TempDir& dir, const std::string& name, const Floats& keys) {
  const std::string save = dir.file(name + ".sqlite3");
  auto made = run(kGame, {"--headless", "--save", save, "--seconds", "0"});
  EXPECT_EQ(made.exitCode, 0) << made.err;
  putFloats(save, keys);
  return save;
}

std::string saveAtWave(const TempDir& dir, const std::string& name, float wave) {
  Floats keys{{"CreepNum", 0}, {"BigZombieNum", 0}, {"BrainPitcherZombieNum", 0}};
  // Wave 0 adds no row, so what the game's own run left there stands.
  if (wave > 0) keys.emplace_back("wave", wave);
  return saveWith(dir, name, keys);
}

std::string editSave(const std::string& save, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string error;
  if (sqlite3_open(save.c_str(), &db) != SQLITE_OK) error = sqlite3_errmsg(db);
  char* message = nullptr;
  if (error.empty() && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    error = message ? message : "failed";
    sqlite3_free(message);
  }
  sqlite3_close(db);
  return error;
}

}  // namespace e2e
