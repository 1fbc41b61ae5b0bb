#pragma once
// Internal to engine/prefs: the SQLite side of the save. Opening a save file (checked and read
// before anything is written), reading one that cannot be written, writing a frame's changes
// in one transaction, and moving an unreadable file aside with its companions.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/Checkpointer.h"
#include "engine/prefs/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

namespace save {

using Rows = std::vector<std::pair<std::string, PrefStore::Value>>;

// Why a save could not be used. Unreadable: the file is there but is not a save we can read
// (it is moved aside). Unavailable: the file cannot be reached or written (it is left alone).
enum class Failure { Unreadable, Unavailable };
struct Problem {
  Failure kind;
  int code;  // SQLite's primary result code: one cause of failure
  std::string reason;
};

}  // namespace save

// An open save: the connection and its prepared statements.
struct SaveConnection {
  struct DbCloser {
    void operator()(sqlite3* db) const noexcept;
  };
  struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const noexcept;
  };
  using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;
  std::unique_ptr<sqlite3, DbCloser> db;  // declared first, closed last
  Stmt upsert, begin, commit, rollback;
  std::unique_ptr<save::Checkpointer> checkpoints;  // a file's log goes into it off this thread

  // How long a write waits for another connection's lock, in milliseconds (0: not at all).
  void setWait(int ms);
};

namespace save {

struct Opened {
  std::unique_ptr<SaveConnection> connection;
  Rows rows;
  std::optional<Problem> problem;  // when set, `connection` is empty; `rows` holds what was read
  std::vector<std::string> skipped;  // the rows left out, each named (the key and why)
  std::vector<std::string> inert;    // the file's triggers and views, which are never run ("trigger 'x'")
  // An unreadable file whose values were all read soundly (only its header forbids writing):
  // they belong in the save that replaces it.
  bool rowsSound = false;
};

// Opens the save `filename` (":memory:" for none) for reading and writing, creating it if
// needed: checks it, reads it, prepares for writing. A bad file is left as it was. Waits up to
// `waitMs` for another connection's lock.
Opened open(const std::string& filename, int waitMs);
// Reads a save that cannot be opened for writing, writing nothing and waiting for no lock: first as an ordinary
// read-only reader, then (a lock held, no room for SQLite's shared-memory file) straight from
// the database file, ignoring locks and the log. `rows` holds what could be read.
Opened read(const std::filesystem::path& file);

struct Change {
  const std::string* key;
  const PrefStore::Value* value;
};
// Writes the changes in one transaction; on failure nothing is written.
std::optional<Problem> write(SaveConnection& c, const std::vector<Change>& changes);
// After a write failed for want of room: copies the log into the file and empties it, which
// gives a full disk back the log's space. False if that failed too.
bool makeRoom(SaveConnection& c);
// Sets a connection to a file that may be anyone's to run none of the SQL the file holds
// (triggers, views, the schema's functions) and refuse what could damage it.
void openDefensively(sqlite3* db);

// Which of the save's companions (-wal, -shm, -journal) are on disk.
std::vector<bool> companionsPresent(const std::filesystem::path& save);
struct MoveResult {
  std::filesystem::path aside;  // where the save is now; empty if it could not be moved
  std::string error;
};
// Renames the save and the companions it had before we opened it (`hadCompanion`) to
// `<save>.corrupt-<UTC time>[-n]`, never over another file. Companions SQLite created while we
// looked at the file hold nothing and are removed, so the new save starts clean.
MoveResult moveAside(const std::filesystem::path& save, const std::vector<bool>& hadCompanion);

}  // namespace save
}  // namespace eng
