#include "engine/prefs/PrefStore.h"

#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>

namespace eng {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::pair<std::string, PrefStore::Value>>;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('float','int','string')), value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
// How long SQLite waits for another connection's lock: patiently while opening, briefly at the end
// of a frame (a commit that finds the save locked fails and is retried next frame).
constexpr int kOpenWaitMs = 2000;
constexpr int kCommitWaitMs = 20;
// Files SQLite may keep beside a database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

struct DbCloser {
  void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const noexcept { sqlite3_finalize(s); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Why a save could not be used. Unreadable: the file is there but is not a save we can read
// (it is moved aside). Unavailable: the file cannot be reached or written (it is left alone).
enum class Failure { Unreadable, Unavailable };
struct Problem {
  Failure kind;
  std::string reason;
};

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

Problem sqliteProblem(sqlite3* db, int rc, std::string_view doing) {
  std::string reason(doing);
  reason += ": ";
  reason += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return {meansUnreadable(rc) ? Failure::Unreadable : Failure::Unavailable, std::move(reason)};
}

Problem unreadable(std::string reason) { return {Failure::Unreadable, std::move(reason)}; }

std::string_view columnText(sqlite3_stmt* s, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(s, col))};
}

// The result of trying to open a save: the connection, the rows it held, and what went wrong.
struct Opened {
  DbHandle db;
  Stmt upsert, begin, commit, rollback;
  Rows rows;
  std::optional<Problem> problem;
};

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

std::optional<Problem> quickCheck(sqlite3* db) {
  Stmt s;
  if (auto p = prepare(db, "PRAGMA quick_check", s)) return p;
  int rc = sqlite3_step(s.get());
  if (rc != SQLITE_ROW) return sqliteProblem(db, rc, "checking the file");
  std::string verdict(columnText(s.get(), 0));
  if (verdict != "ok" || sqlite3_step(s.get()) != SQLITE_DONE)
    return unreadable("integrity check failed: " + verdict);
  return std::nullopt;
}

// Checks that the database holds our prefs table. Sets `fresh` when it holds nothing at all.
std::optional<Problem> checkSchema(sqlite3* db, bool& fresh) {
  Stmt s;
  if (auto p = prepare(db, "SELECT count(*), sum(type = 'table' AND name = 'prefs') FROM sqlite_master", s))
    return p;
  int rc = sqlite3_step(s.get());
  if (rc != SQLITE_ROW) return sqliteProblem(db, rc, "reading the schema");
  fresh = sqlite3_column_int64(s.get(), 0) == 0;
  if (fresh) return std::nullopt;
  if (sqlite3_column_int64(s.get(), 1) != 1) return unreadable("the database has no prefs table");

  if (auto p = prepare(db, "PRAGMA table_info(prefs)", s)) return p;
  constexpr std::string_view kNames[] = {"key", "type", "value"};
  std::string columns;
  bool ours = true;
  std::size_t n = 0;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    std::string_view name = columnText(s.get(), 1);
    bool pk = sqlite3_column_int(s.get(), 5) != 0;
    if (n >= 3 || name != kNames[n] || pk != (n == 0)) ours = false;
    columns += (n++ ? ", " : "") + std::string(name);
  }
  if (rc != SQLITE_DONE) return sqliteProblem(db, rc, "reading the schema");
  if (!ours || n != 3) return unreadable("the prefs table has other columns (" + columns + ")");
  return std::nullopt;
}

// Reads every row, accepting exactly what PrefStore writes.
std::optional<Problem> loadRows(sqlite3* db, Rows& rows) {
  Stmt s;
  if (auto p = prepare(db, "SELECT key, type, value FROM prefs", s)) return p;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    sqlite3_stmt* r = s.get();
    if (sqlite3_column_type(r, 0) != SQLITE_TEXT) return unreadable("a key that is not text");
    std::string key(columnText(r, 0));
    std::string_view type = sqlite3_column_type(r, 1) == SQLITE_TEXT ? columnText(r, 1) : "";
    int sqlType = sqlite3_column_type(r, 2);
    auto bad = [&] { return unreadable("the row for key '" + key + "' has a bad type or value"); };
    if (type == "float" && sqlType == SQLITE_FLOAT) {
      double d = sqlite3_column_double(r, 2);
      if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return bad();
      rows.emplace_back(std::move(key), PrefStore::Value{PrefStore::Type::Float, static_cast<float>(d)});
    } else if (type == "int" && sqlType == SQLITE_INTEGER) {
      sqlite3_int64 i = sqlite3_column_int64(r, 2);
      if (i < INT_MIN || i > INT_MAX) return bad();
      rows.emplace_back(std::move(key), PrefStore::Value{PrefStore::Type::Int, static_cast<int>(i)});
    } else if (type == "string" && sqlType == SQLITE_TEXT) {
      rows.emplace_back(std::move(key),
                        PrefStore::Value{PrefStore::Type::String, std::string(columnText(r, 2))});
    } else {
      return bad();
    }
  }
  if (rc != SQLITE_DONE) return sqliteProblem(db, rc, "reading the saved values");
  return std::nullopt;
}

// Opens the save `filename` (":memory:" for none): checks it, reads it, prepares for writing.
// Checks and reads come before anything is written, so a bad file is moved aside untouched.
Opened openSave(const std::string& filename) {
  Opened o;
  auto fail = [&](Problem p) {
    o.problem = std::move(p);
    return std::move(o);
  };
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(filename.c_str(), &raw,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  o.db.reset(raw);
  if (rc != SQLITE_OK) return fail(sqliteProblem(raw, rc, "opening"));
  sqlite3* db = raw;
  sqlite3_busy_timeout(db, kOpenWaitMs);

  // Until the file has proved to be a save, closing must neither checkpoint its log into it nor
  // remove the log: a bad save moves aside with its companions as they were.
  auto keepLogOnClose = [db](int keep) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep, static_cast<int*>(nullptr));
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
  };
  keepLogOnClose(1);
  bool fresh = false;
  if (auto p = quickCheck(db)) return fail(std::move(*p));
  if (auto p = checkSchema(db, fresh)) return fail(std::move(*p));
  if (!fresh)
    if (auto p = loadRows(db, o.rows)) return fail(std::move(*p));
  keepLogOnClose(0);

  if (auto p = exec(db, "PRAGMA journal_mode = WAL", "switching to WAL")) return fail(std::move(*p));
  if (auto p = exec(db, "PRAGMA synchronous = NORMAL", "setting synchronous")) return fail(std::move(*p));
  // Every row we write binds one of the three type names, so the CHECK (type IN (...)) can only
  // fail for other writers; SQLite builds a temporary index for it on every upsert, which costs
  // more than the rest of the write. Other connections (the sqlite3 tool) still enforce it.
  if (auto p = exec(db, "PRAGMA ignore_check_constraints = ON", "setting constraints"))
    return fail(std::move(*p));
  if (fresh)
    if (auto p = exec(db, kCreateTable, "creating the prefs table")) return fail(std::move(*p));
  for (auto [sql, stmt] : {std::pair{kUpsert, &o.upsert}, std::pair{"BEGIN IMMEDIATE", &o.begin},
                           std::pair{"COMMIT", &o.commit}, std::pair{"ROLLBACK", &o.rollback}})
    if (auto p = prepare(db, sql, *stmt)) return fail(std::move(*p));
  sqlite3_busy_timeout(db, kCommitWaitMs);
  return o;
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

struct MoveResult {
  fs::path aside;  // where the save is now; empty if it could not be moved
  std::string error;
};

// Which of the save's companions are on disk.
std::vector<bool> companionsPresent(const fs::path& save) {
  std::vector<bool> out;
  for (const char* c : kCompanions) out.push_back(taken(withSuffix(save, c)));
  return out;
}

// Renames the save and the companions it had before we opened it (`hadCompanion`) to
// `<save>.corrupt-<UTC time>[-n]`, never over another file. Companions SQLite created while we
// looked at the file hold nothing and are removed, so the new save starts clean.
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

}  // namespace

struct PrefStore::Database {
  DbHandle db;  // declared first, closed last
  Stmt upsert, begin, commit, rollback;
};

PrefStore::PrefStore(std::filesystem::path path, WarningSink warn)
    : path_(std::move(path)), warn_(std::move(warn)) {
  if (path_.empty())
    openMemory();
  else
    openFile();
}

PrefStore::~PrefStore() { commit(); }

void PrefStore::adopt(std::unique_ptr<Database> db, Rows rows) {
  db_ = std::move(db);
  for (auto& [key, value] : rows) entries_.insert_or_assign(std::move(key), Entry{std::move(value)});
}

void PrefStore::openMemory() {
  Opened o = openSave(":memory:");
  if (o.problem) {
    warn("could not start an in-memory save: " + o.problem->reason);
    return;  // no database: values still work, commits only clear the pending changes
  }
  adopt(std::make_unique<Database>(Database{std::move(o.db), std::move(o.upsert), std::move(o.begin),
                                            std::move(o.commit), std::move(o.rollback)}),
        {});
}

void PrefStore::openFile() {
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);  // open reports failure

  const std::vector<bool> hadCompanion = companionsPresent(path_);
  Opened o = openSave(path_.string());
  if (o.problem && o.problem->kind == Failure::Unreadable) {
    std::string reason = std::move(o.problem->reason);
    o = Opened{};  // closes the bad file before it moves
    MoveResult moved = moveAside(path_, hadCompanion);
    if (moved.aside.empty()) {
      warn("save " + path_.string() + " is unreadable (" + reason + ") and " + moved.error +
           "; keeping preferences in memory only");
      openMemory();
      return;
    }
    warn("save " + path_.string() + " is unreadable (" + reason + "); moved it to " + moved.aside.string() +
         " and started a new save");
    o = openSave(path_.string());
  }
  if (o.problem) {
    warn("cannot use save " + path_.string() + " (" + o.problem->reason +
         "); keeping preferences in memory only");
    Rows rows = std::move(o.rows);  // whatever could be read is still worth having
    openMemory();
    for (auto& [key, value] : rows) entries_.insert_or_assign(std::move(key), Entry{std::move(value)});
    return;
  }
  persistent_ = true;
  adopt(std::make_unique<Database>(Database{std::move(o.db), std::move(o.upsert), std::move(o.begin),
                                            std::move(o.commit), std::move(o.rollback)}),
        std::move(o.rows));
}

void PrefStore::warn(const std::string& message) const {
  if (warn_) warn_(message);
}

const PrefStore::Value* PrefStore::find(std::string_view key, Type type) const {
  auto it = entries_.find(key);
  if (it == entries_.end() || it->second.value.type != type) return nullptr;
  return &it->second.value;
}

float PrefStore::getFloat(std::string_view key) const {
  const Value* v = find(key, Type::Float);
  return v ? std::get<float>(v->value) : 0.0f;
}

int PrefStore::getInt(std::string_view key) const {
  const Value* v = find(key, Type::Int);
  return v ? std::get<int>(v->value) : 0;
}

std::string PrefStore::getString(std::string_view key) const {
  const Value* v = find(key, Type::String);
  return v ? std::get<std::string>(v->value) : std::string();
}

bool PrefStore::has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void PrefStore::setFloat(std::string_view key, float v) {
  store(key, {Type::Float, std::isnan(v) ? 0.0f : v});
}

void PrefStore::setInt(std::string_view key, int v) { store(key, {Type::Int, v}); }

void PrefStore::setString(std::string_view key, std::string_view v) {
  store(key, {Type::String, std::string(v)});
}

void PrefStore::store(std::string_view key, Value v) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), Entry{std::move(v)}).first;
  } else {
    const Value& old = it->second.value;
    bool same = old.type == v.type &&
                (v.type == Type::Float ? std::bit_cast<std::uint32_t>(std::get<float>(old.value)) ==
                                             std::bit_cast<std::uint32_t>(std::get<float>(v.value))
                                       : old.value == v.value);
    if (same) return;
    it->second.value = std::move(v);
  }
  if (!it->second.dirty) {
    it->second.dirty = true;
    dirty_.push_back(it);
  }
}

std::vector<std::pair<std::string, PrefStore::Value>> PrefStore::all() const {
  std::vector<std::pair<std::string, Value>> out;
  out.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) out.emplace_back(key, entry.value);
  return out;
}

void PrefStore::commit() {
  if (dirty_.empty()) return;
  auto clearDirty = [&] {
    for (auto it : dirty_) it->second.dirty = false;
    dirty_.clear();
  };
  if (!db_) {
    clearDirty();
    return;
  }
  sqlite3* db = db_->db.get();
  std::string error;
  auto run = [&](const Stmt& s) {
    int rc = sqlite3_step(s.get());
    if (rc != SQLITE_DONE && error.empty()) error = sqlite3_errmsg(db);
    sqlite3_reset(s.get());
    return rc == SQLITE_DONE;
  };

  bool ok = run(db_->begin);
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    sqlite3_stmt* s = db_->upsert.get();
    const std::string& key = (*it)->first;
    const Value& v = (*it)->second.value;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    switch (v.type) {
      case Type::Float:
        sqlite3_bind_text(s, 2, "float", -1, SQLITE_STATIC);
        sqlite3_bind_double(s, 3, std::get<float>(v.value));
        break;
      case Type::Int:
        sqlite3_bind_text(s, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 3, std::get<int>(v.value));
        break;
      case Type::String: {
        const std::string& text = std::get<std::string>(v.value);
        sqlite3_bind_text(s, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        break;
      }
    }
    ok = run(db_->upsert);
  }
  sqlite3_clear_bindings(db_->upsert.get());  // the bound text belongs to the entries
  if (ok) ok = run(db_->commit);
  if (!ok) {
    if (!sqlite3_get_autocommit(db)) run(db_->rollback);
    if (!commitFailing_)
      warn("could not write save " + (path_.empty() ? std::string("(in memory)") : path_.string()) + ": " +
           error + "; will retry");
    commitFailing_ = true;
    return;  // changes stay pending
  }
  commitFailing_ = false;
  clearDirty();
  ++transactions_;
}

}  // namespace eng
