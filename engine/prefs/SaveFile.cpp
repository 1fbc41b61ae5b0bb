#include "engine/prefs/SaveFile.h"

#include <sqlite3.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>
#include <thread>

namespace eng {
namespace {

// Without a wait, a commit still waits out a moment's lock, never more (about 0.2 ms): the
// store's own checkpoint thread takes the log's locks for a few microseconds now and then (it
// reads the log's index again when a commit was changing it as it looked). Another program's lock
// outlasts the moment, and the commit fails as before.
int waitAMoment(void*, int tries) {
  if (tries >= 8) return 0;
  std::this_thread::sleep_for(std::chrono::microseconds(25));
  return 1;
}

void setBusyWait(sqlite3* db, int ms) {
  if (ms > 0) sqlite3_busy_timeout(db, ms);
  else sqlite3_busy_handler(db, &waitAMoment, nullptr);
}

}  // namespace

void SaveConnection::DbCloser::operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
void SaveConnection::StmtFinalizer::operator()(sqlite3_stmt* s) const noexcept { sqlite3_finalize(s); }
void SaveConnection::setWait(int ms) { setBusyWait(db.get(), ms); }

namespace save {
namespace {

namespace fs = std::filesystem;
using Stmt = SaveConnection::Stmt;
using DbHandle = std::unique_ptr<sqlite3, SaveConnection::DbCloser>;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('float','int','string')), value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
// Files SQLite may keep beside a database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool meansUnreadable(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // SQL that fits our schema failed: the schema is not ours
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
    case SQLITE_RANGE:
      return true;
    default:
      return false;
  }
}

bool fileSizeLimited() {
#ifdef RLIMIT_FSIZE
  rlimit limit{};
  return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
#else
  return false;
#endif
}

Problem sqliteProblem(sqlite3* db, int rc, std::string_view doing) {
  std::string reason(doing);
  reason += ": ";
  reason += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  int code = rc & 0xff;
  // A file-size limit (ulimit -f) is a disk that is full for this file: the system refuses the
  // write that would pass it (EFBIG), which SQLite calls an I/O error.
  if (code == SQLITE_IOERR && fileSizeLimited()) {
    code = SQLITE_FULL;
    reason += " (this program may write files of a limited size only, ulimit -f: the disk is full for it)";
  }
  return {meansUnreadable(rc) ? Failure::Unreadable : Failure::Unavailable, code, std::move(reason)};
}

Problem unreadable(std::string reason) { return {Failure::Unreadable, SQLITE_NOTADB, std::move(reason)}; }

std::string_view columnText(sqlite3_stmt* s, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(s, col))};
}

std::optional<Problem> prepare(sqlite3* db, const char* sql, Stmt& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  if (rc != SQLITE_OK) return sqliteProblem(db, rc, std::string("preparing ") + sql);
  return std::nullopt;
}

std::optional<Problem> exec(sqlite3* db, const char* sql, std::string_view doing) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return sqliteProblem(db, rc, doing);
  return std::nullopt;
}

// The full check: quick_check does not compare the key index with the table, and a save whose
// index is damaged would write a value over another key's row. A row whose type breaks the
// table's CHECK is that row's fault, not the file's: the rows are judged one by one as they are
// read, so the check leaves the CHECK out.
std::optional<Problem> integrityCheck(sqlite3* db) {
  if (auto p = exec(db, "PRAGMA ignore_check_constraints = ON", "setting constraints")) return p;
  Stmt s;
  if (auto p = prepare(db, "PRAGMA integrity_check", s)) return p;
  int rc = sqlite3_step(s.get());
  if (rc != SQLITE_ROW) return sqliteProblem(db, rc, "checking the file");
  std::string verdict(columnText(s.get(), 0));
  if (verdict != "ok" || sqlite3_step(s.get()) != SQLITE_DONE)
    return unreadable("integrity check failed: " + verdict);
  return std::nullopt;
}

// Checks that the database holds our prefs table. Sets `fresh` when it holds nothing at all,
// which only a file that was empty (or absent) may: anything else with no table is not a save.
std::optional<Problem> checkSchema(sqlite3* db, bool mayBeFresh, bool& fresh, std::vector<std::string>& inert) {
  Stmt s;
  if (auto p = prepare(db, "SELECT count(*), sum(type = 'table' AND name = 'prefs') FROM sqlite_master", s))
    return p;
  int rc = sqlite3_step(s.get());
  if (rc != SQLITE_ROW) return sqliteProblem(db, rc, "reading the schema");
  fresh = sqlite3_column_int64(s.get(), 0) == 0;
  if (fresh && !mayBeFresh) return unreadable("the file holds no database tables");
  if (fresh) return std::nullopt;
  if (sqlite3_column_int64(s.get(), 1) != 1) return unreadable("the database has no prefs table");

  // Triggers and views are SQL another program left in the file: the connection never runs them
  // (openDefensively), and the store says that the save carries them.
  if (auto p = prepare(db, "SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view') ORDER BY name", s))
    return p;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
    inert.push_back(std::string(columnText(s.get(), 0)) + " '" + std::string(columnText(s.get(), 1)) + "'");
  if (rc != SQLITE_DONE) return sqliteProblem(db, rc, "reading the schema");

  if (auto p = prepare(db, "PRAGMA table_info(prefs)", s)) return p;
  // The declared types matter too: they decide how SQLite stores what is written (a value column
  // declared TEXT would turn every float into text, and the save would not read back).
  constexpr std::string_view kNames[] = {"key", "type", "value"};
  constexpr std::string_view kTypes[] = {"TEXT", "TEXT", ""};
  std::string columns;
  bool ours = true;
  std::size_t n = 0;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    std::string_view name = columnText(s.get(), 1);
    std::string_view type = columnText(s.get(), 2);
    bool pk = sqlite3_column_int(s.get(), 5) != 0;
    if (n >= 3 || name != kNames[n] || sqlite3_stricmp(std::string(type).c_str(), kTypes[n].data()) != 0 ||
        pk != (n == 0))
      ours = false;
    if (n++) columns += ", ";
    columns.append(name);
    if (!type.empty()) columns.append(" ").append(type);
  }
  if (rc != SQLITE_DONE) return sqliteProblem(db, rc, "reading the schema");
  if (!ours || n != 3) return unreadable("the prefs table has other columns (" + columns + ")");
  return std::nullopt;
}

// A float the stored value stands for without loss: a REAL within a float's range, an INTEGER a
// float holds exactly, or text that is all one such number (what a person writes with the
// sqlite3 tool: `update prefs set value=8 where key='wave'` stores the INTEGER 8).
std::optional<float> floatOf(sqlite3_stmt* r, int col) {
  auto fits = [](double d) { return !std::isfinite(d) || std::fabs(d) <= std::numeric_limits<float>::max(); };
  switch (sqlite3_column_type(r, col)) {
    case SQLITE_FLOAT: {
      const double d = sqlite3_column_double(r, col);
      if (!fits(d)) return std::nullopt;
      return static_cast<float>(d);
    }
    case SQLITE_INTEGER: {
      const sqlite3_int64 i = sqlite3_column_int64(r, col);
      const float f = static_cast<float>(i);
      if (static_cast<double>(f) != static_cast<double>(i)) return std::nullopt;
      return f;
    }
    case SQLITE_TEXT: {
      const std::string text(columnText(r, col));
      // Decimal numbers only: no hexadecimal, no "inf" or "nan".
      if (text.find_first_not_of("0123456789+-.eE \t") != std::string::npos) return std::nullopt;
      const char* begin = text.c_str();
      char* end = nullptr;
      const double d = std::strtod(begin, &end);
      while (end && (*end == ' ' || *end == '\t')) ++end;
      if (end == begin || !end || *end != '\0' || !std::isfinite(d) || !fits(d)) return std::nullopt;
      return static_cast<float>(d);
    }
    default: return std::nullopt;
  }
}

// Reads every row: what PrefStore writes, and a float key's value that another program stored
// as a lossless number of another kind. A row that is truly bad is skipped and named in
// `skipped`; the others are kept.
std::optional<Problem> loadRows(sqlite3* db, Rows& rows, std::vector<std::string>& skipped) {
  Stmt s;
  if (auto p = prepare(db, "SELECT key, type, value FROM prefs", s)) return p;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    sqlite3_stmt* r = s.get();
    if (sqlite3_column_type(r, 0) != SQLITE_TEXT) {
      skipped.emplace_back("a row whose key is not text");
      continue;
    }
    std::string key(columnText(r, 0));
    std::string_view type = sqlite3_column_type(r, 1) == SQLITE_TEXT ? columnText(r, 1) : "";
    int sqlType = sqlite3_column_type(r, 2);
    auto bad = [&](std::string_view why) { skipped.push_back("key '" + key + "' (" + std::string(why) + ")"); };
    if (type == "float") {
      if (auto f = floatOf(r, 2)) rows.emplace_back(std::move(key), PrefStore::Value{PrefStore::Type::Float, *f});
      else bad("a float whose value is not a number a float holds");
    } else if (type == "int" && sqlType == SQLITE_INTEGER) {
      sqlite3_int64 i = sqlite3_column_int64(r, 2);
      if (i < INT_MIN || i > INT_MAX) bad("an int out of range");
      else rows.emplace_back(std::move(key), PrefStore::Value{PrefStore::Type::Int, static_cast<int>(i)});
    } else if (type == "string" && sqlType == SQLITE_TEXT) {
      rows.emplace_back(std::move(key),
                        PrefStore::Value{PrefStore::Type::String, std::string(columnText(r, 2))});
    } else if (type == "int" || type == "string") {
      bad(type == "int" ? "an int whose value is not one" : "a string whose value is not one");
    } else {
      bad("an unknown type");
    }
  }
  if (rc != SQLITE_DONE) return sqliteProblem(db, rc, "reading the saved values");
  return std::nullopt;
}

// Until a file has proved to be a save, closing must neither checkpoint its log into it nor
// remove the log: a bad save moves aside with its companions as they were.
void keepLogOnClose(sqlite3* db, int keep) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep, static_cast<int*>(nullptr));
  sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
}

// Opens and reads the file; `db` holds the connection afterwards (also on failure). The file
// may be anyone's: the connection runs no SQL it holds (triggers, views, functions named in its
// schema) and refuses what could damage it (writing the schema, the defensive mode).
std::optional<Problem> openAndRead(const std::string& name, int flags, int waitMs, bool mayBeFresh, DbHandle& db,
                                   Opened& o, bool& fresh) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  db.reset(raw);
  if (rc != SQLITE_OK) return sqliteProblem(raw, rc, "opening");
  openDefensively(raw);
  setBusyWait(raw, waitMs);
  keepLogOnClose(raw, 1);
  if (auto p = integrityCheck(raw)) return p;
  if (auto p = checkSchema(raw, mayBeFresh, fresh, o.inert)) return p;
  Rows& rows = o.rows;
  std::vector<std::string>& skipped = o.skipped;
  if (!fresh)
    if (auto p = loadRows(raw, rows, skipped)) return p;
  return std::nullopt;
}

// Byte 18 of the header is the file format's write version: SQLite only reads a file past 2.
bool headerForbidsWriting(const std::string& filename) {
  std::ifstream in(filename, std::ios::binary);
  char header[20] = {};
  return in.read(header, sizeof header) && static_cast<unsigned char>(header[18]) > 2;
}

// Whether a file may start as a fresh save: it is not there yet or holds nothing.
bool mayStartFresh(const std::string& filename) {
  if (filename == ":memory:") return true;
  std::error_code ec;
  auto size = fs::file_size(filename, ec);
  return ec || size == 0;
}

// A URI naming the file for SQLite, with the characters URIs give a meaning escaped.
std::string fileUri(const fs::path& file) {
  std::string out = "file:";
  for (unsigned char c : fs::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string utcStamp(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  auto secs = floor<seconds>(t);
  auto day = floor<days>(secs);
  year_month_day ymd{day};
  hh_mm_ss hms{secs - day};
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return buf;
}

fs::path withSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += std::string(suffix);
  return out;
}

bool taken(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// What is in the way of the save or one of its companions, if anything: a FIFO, a device or a
// folder would block SQLite or be written over; only a regular file (or none yet) is a save.
std::optional<Problem> notAFile(const fs::path& save) {
  auto check = [](const fs::path& p) -> std::optional<Problem> {
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    if (!fs::exists(st) || fs::is_regular_file(st)) return std::nullopt;
    const char* what = fs::is_directory(st) ? "a folder"
                       : fs::is_fifo(st)    ? "a FIFO"
                       : fs::is_socket(st)  ? "a socket"
                                            : "a device";
    return Problem{Failure::Unavailable, SQLITE_CANTOPEN, p.string() + " is " + what + ", not a file"};
  };
  if (save.string() == ":memory:") return std::nullopt;
  if (auto p = check(save)) return p;
  for (const char* c : kCompanions)
    if (auto p = check(withSuffix(save, c))) return p;
  return std::nullopt;
}

// SQLite makes the log and its index with the database file's permissions, so a run on a
// read-only save leaves them read-only, and once the save is writable again they keep every
// write out ("attempt to write a readonly database"). They belong to the save: while it can be
// written, so can they.
void mendCompanions(const fs::path& save) {
#ifndef _WIN32
  if (::access(save.c_str(), W_OK) != 0) return;
  std::error_code ec;
  const fs::perms mode = fs::status(save, ec).permissions();
  if (ec) return;
  for (const char* c : {"-wal", "-shm"}) {
    const fs::path companion = withSuffix(save, c);
    if (fs::is_regular_file(companion, ec) && ::access(companion.c_str(), W_OK) != 0)
      fs::permissions(companion, mode | fs::perms::owner_write, ec);
  }
#endif
}

}  // namespace

void openDefensively(sqlite3* db) {
  for (auto [option, value] : {std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1}, std::pair{SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                               std::pair{SQLITE_DBCONFIG_ENABLE_TRIGGER, 0}, std::pair{SQLITE_DBCONFIG_ENABLE_VIEW, 0}})
    sqlite3_db_config(db, option, value, static_cast<int*>(nullptr));
}

Opened open(const std::string& filename, int waitMs) {
  Opened o;
  auto fail = [&](Problem p) {
    o.connection.reset();
    o.problem = std::move(p);
    return std::move(o);
  };
  if (auto p = notAFile(filename)) return fail(std::move(*p));
  mendCompanions(filename);
  DbHandle handle;
  bool fresh = false;
  if (auto p = openAndRead(filename, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, waitMs, mayStartFresh(filename),
                           handle, o, fresh))
    return fail(std::move(*p));
  sqlite3* db = handle.get();
  keepLogOnClose(db, 0);
  // SQLite opens a file it may not write read-only (chmod 444, chattr +i, a read-only mount):
  // what it read is kept, and the store knows at once that nothing will be saved. A header that
  // only allows reading (a write version past 2: damage, no SQLite writes one) is a file that is
  // not a save we can use; its values were read soundly and go on in the new save.
  if (sqlite3_db_readonly(db, "main") == 1) {
    if (headerForbidsWriting(filename)) {
      o.rowsSound = true;
      return fail({Failure::Unreadable, SQLITE_READONLY, "its header allows reading only"});
    }
    return fail({Failure::Unavailable, SQLITE_READONLY, "the file is read-only"});
  }

  if (auto p = exec(db, "PRAGMA journal_mode = WAL", "switching to WAL")) return fail(std::move(*p));
  if (auto p = exec(db, "PRAGMA synchronous = NORMAL", "setting synchronous")) return fail(std::move(*p));
  // Every row we write binds one of the three type names, so the CHECK (type IN (...)) can only
  // fail for other writers; SQLite builds a temporary index for it on every upsert, which costs
  // more than the rest of the write. Other connections (the sqlite3 tool) still enforce it.
  if (auto p = exec(db, "PRAGMA ignore_check_constraints = ON", "setting constraints"))
    return fail(std::move(*p));
  if (fresh) {
    if (auto p = exec(db, kCreateTable, "creating the prefs table")) return fail(std::move(*p));
    // The new table's pages go into the file at once: a file whose pages are only in its log
    // could not take them from it once the log has filled the disk (the copy needs room the log
    // holds), and saving would stop for good.
    sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }
  auto c = std::make_unique<SaveConnection>();
  c->db = std::move(handle);
  for (auto [sql, stmt] : {std::pair{kUpsert, &c->upsert}, std::pair{"BEGIN IMMEDIATE", &c->begin},
                           std::pair{"COMMIT", &c->commit}, std::pair{"ROLLBACK", &c->rollback}})
    if (auto p = prepare(db, sql, *stmt)) return fail(std::move(*p));
  // A file's log goes into it on a thread of its own: no commit waits for the disk.
  if (save::Checkpointer::kAvailable && filename != ":memory:") c->checkpoints = std::make_unique<Checkpointer>(db, filename);
  o.connection = std::move(c);
  return o;
}

Opened read(const fs::path& file) {
  Opened o;
  if (auto p = notAFile(file)) {
    o.problem = std::move(p);
    return o;
  }
  std::optional<Problem> first;
  for (bool immutable : {false, true}) {
    Opened attempt;
    DbHandle db;
    bool fresh = false;
    const std::string name = immutable ? fileUri(file) + "?immutable=1" : file.string();
    const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
    auto p = openAndRead(name, flags, 0, mayStartFresh(file.string()), db, attempt, fresh);
    if (!p) return attempt;
    if (!first) first = std::move(p);
  }
  o.problem = std::move(first);
  return o;
}

bool makeRoom(SaveConnection& c) {
  // Everything in the log is in the store's memory and about to be written again: copying it
  // into the file and emptying the log gives the disk back what the log took.
  return sqlite3_wal_checkpoint_v2(c.db.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

std::optional<Problem> write(SaveConnection& c, const std::vector<Change>& changes) {
  sqlite3* db = c.db.get();
  std::optional<Problem> problem;
  auto run = [&](const Stmt& s, const char* doing) {
    int rc = sqlite3_step(s.get());
    if (rc != SQLITE_DONE && !problem) problem = sqliteProblem(db, rc, doing);
    sqlite3_reset(s.get());
    return rc == SQLITE_DONE;
  };

  bool ok = run(c.begin, "starting to write");
  for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
    sqlite3_stmt* s = c.upsert.get();
    const std::string& key = *it->key;
    const PrefStore::Value& v = *it->value;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    switch (v.type) {
      case PrefStore::Type::Float:
        sqlite3_bind_text(s, 2, "float", -1, SQLITE_STATIC);
        sqlite3_bind_double(s, 3, std::get<float>(v.value));
        break;
      case PrefStore::Type::Int:
        sqlite3_bind_text(s, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 3, std::get<int>(v.value));
        break;
      case PrefStore::Type::String: {
        const std::string& text = std::get<std::string>(v.value);
        sqlite3_bind_text(s, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        break;
      }
    }
    ok = run(c.upsert, "writing a value");
  }
  sqlite3_clear_bindings(c.upsert.get());  // the bound text belongs to the caller
  if (ok) ok = run(c.commit, "committing");
  if (!ok && !sqlite3_get_autocommit(db)) run(c.rollback, "rolling back");
  return problem;
}

std::vector<bool> companionsPresent(const fs::path& save) {
  std::vector<bool> out;
  for (const char* c : kCompanions) out.push_back(taken(withSuffix(save, c)));
  return out;
}

MoveResult moveAside(const fs::path& save, const std::vector<bool>& hadCompanion) {
  const fs::path base = withSuffix(save, ".corrupt-" + utcStamp(std::chrono::system_clock::now()));
  fs::path aside = base;
  auto anyTaken = [&] {
    if (taken(aside)) return true;
    for (const char* c : kCompanions)
      if (taken(withSuffix(aside, c))) return true;
    return false;
  };
  for (int n = 1; anyTaken(); ++n) {
    aside = withSuffix(base, "-");
    aside += std::to_string(n);
  }

  std::error_code ec;
  fs::rename(save, aside, ec);
  if (ec) return {{}, "could not move it aside to " + aside.string() + ": " + ec.message()};
  for (std::size_t i = 0; i < std::size(kCompanions); ++i) {
    fs::path from = withSuffix(save, kCompanions[i]);
    if (!taken(from)) continue;
    if (hadCompanion[i])
      fs::rename(from, withSuffix(aside, kCompanions[i]), ec);
    else
      fs::remove(from, ec);
    if (ec)
      return {
          {},
          "moved it to " + aside.string() + " but could not clear " + from.string() + ": " + ec.message()};
  }
  return {aside, {}};
}

}  // namespace save
}  // namespace eng
