#include "engine/prefs/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <cmath>
#include <system_error>

#include "engine/core/NumberText.h"
#include "engine/prefs/SaveFile.h"
#include "engine/prefs/SaveLock.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A write waits for nobody's lock during play (a locked save must not stall every frame); the
// last one, when the game closes, waits a little.
constexpr int kFlushWaitMs = 1000;
// Opening at start-up waits for a lock a while: a game that is just closing lets go soon.
constexpr int kOpenWaitMs = 1000;

std::string describe(const fs::path& path) { return path.empty() ? std::string("(in memory)") : path.string(); }

}  // namespace

PrefStore::PrefStore(std::filesystem::path path, WarningSink warn, std::string heldElsewhere)
    : path_(std::move(path)), warn_(std::move(warn)), heldElsewhere_(std::move(heldElsewhere)) {
  if (path_.empty())
    openMemory();
  else
    openFile();
}

PrefStore::~PrefStore() { close(); }

void PrefStore::close() {
  if (closed_) return;
  flush();
  closed_ = true;
  if (!dirty_.empty() && !path_.empty())
    warn("closing with " + std::to_string(dirty_.size()) + (dirty_.size() == 1 ? " changed value" : " changed values") +
         " that could not be written to save " + path_.string());
  db_.reset();
  lock_.reset();  // after the connections: the game is done with the save
}

void PrefStore::adoptRows(std::vector<std::pair<std::string, Value>> rows) {
  for (auto& [key, value] : rows) entries_.insert_or_assign(std::move(key), Entry{std::move(value)});
}

void PrefStore::openMemory() {
  save::Opened o = save::open(":memory:", 0);
  if (o.problem) {
    warn("could not start an in-memory save: " + o.problem->reason);
    return;  // no database: values still work, commits only clear the pending changes
  }
  db_ = std::move(o.connection);
}

void PrefStore::openFile() {
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);  // open reports failure
  if (heldElsewhere_.empty()) {
    save::SaveLock::Taken taken = save::SaveLock::take(path_);
    lock_ = std::move(taken.lock);
    if (taken.heldElsewhere) heldElsewhere_ = "another game";
  }
  if (!heldElsewhere_.empty()) return openHeldElsewhere();

  const std::vector<bool> hadCompanion = save::companionsPresent(path_);
  save::Opened o = save::open(path_.string(), kOpenWaitMs);
  if (o.problem && o.problem->kind == save::Failure::Unreadable) {
    std::string reason = std::move(o.problem->reason);
    save::Rows carried = o.rowsSound ? std::move(o.rows) : save::Rows{};
    o = save::Opened{};  // closes the bad file before it moves
    lock_.reset();  // after its connection (above); the new file is locked in its turn
    save::MoveResult moved = save::moveAside(path_, hadCompanion);
    lock_ = save::SaveLock::take(path_).lock;
    if (moved.aside.empty()) {
      warn("save " + path_.string() + " is unreadable (" + reason + ") and " + moved.error +
           "; progress is not being saved");
      causesReported_.insert(SQLITE_NOTADB);
      failing_ = true;
      warnedFailing_ = true;
      return;
    }
    const std::string kept = carried.empty() ? "" : " with the " + std::to_string(carried.size()) + " values it held";
    warn("save " + path_.string() + " is unreadable (" + reason + "); moved it to " + moved.aside.string() +
         " and started a new save" + kept);
    o = save::open(path_.string(), kOpenWaitMs);
    for (auto& [key, value] : carried) store(key, std::move(value));  // written by the first commit
  }
  if (o.problem) {
    // The file is there but cannot be written (or reached): keep what can be read of it, so the
    // game goes on from the stored progress, and try to open it again later.
    save::Rows rows = std::move(o.rows);
    std::string got;
    std::vector<std::string> skipped = std::move(o.skipped);
    if (rows.empty()) {
      save::Opened r = save::read(path_);
      rows = std::move(r.rows);
      skipped = std::move(r.skipped);
      if (r.problem) got = "; nothing could be read from it (" + r.problem->reason + ")";
    }
    if (got.empty())
      got = "; read " + std::to_string(rows.size()) + (rows.size() == 1 ? " value" : " values") + " from it";
    adoptRows(std::move(rows));
    warnSkipped(skipped);
    warn("cannot write save " + path_.string() + " (" + o.problem->reason + ")" + got +
         "; progress is not being saved, will retry");
    causesReported_.insert(o.problem->code);
    failing_ = true;
    warnedFailing_ = true;
    return;
  }
  db_ = std::move(o.connection);
  db_->setWait(0);
  adoptRows(std::move(o.rows));
  warnSkipped(o.skipped);
  warnInert(o.inert);
}

void PrefStore::openHeldElsewhere() {
  // Both games writing would each put their own progress over the other's (money going down):
  // this one plays on from what the save holds now and leaves the file to its owner.
  save::Opened r = save::read(path_);
  adoptRows(std::move(r.rows));
  warnSkipped(r.skipped);
  warn("save " + path_.string() + " is in use by " + heldElsewhere_ + "; this game plays on from what it holds" +
       (r.problem ? " (nothing could be read: " + r.problem->reason + ")" : "") +
       " and its progress is not being saved");
  failing_ = true;
  warnedFailing_ = true;
}

void PrefStore::warnInert(const std::vector<std::string>& inert) const {
  if (inert.empty()) return;
  std::string list;
  for (std::size_t i = 0; i < inert.size(); ++i) list += (i ? ", " : "") + inert[i];
  warn("save " + path_.string() + " holds SQL of another program (" + list + "); the game never runs it");
}

void PrefStore::warnSkipped(const std::vector<std::string>& skipped) const {
  // The rest of the save is sound: it is kept, and the file stays as it is until the game writes
  // those keys (or others) again.
  for (const std::string& row : skipped)
    warn("save " + path_.string() + ": skipped " + row + "; the other values are kept");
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

std::optional<PrefStore::Type> PrefStore::typeOf(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second.value.type;
}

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
                (v.type == Type::Float ? bitCast<std::uint32_t>(std::get<float>(old.value)) ==
                                             bitCast<std::uint32_t>(std::get<float>(v.value))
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

void PrefStore::failed(int cause, const std::string& message) {
  failing_ = true;
  // Once for each cause: a full disk after a lock is news, the same lock every frame is not.
  if (causesReported_.insert(cause).second) {
    warn(message);
    warnedFailing_ = true;
  }
  // A lock is often let go within a few frames: try every frame at first, then less and less often.
  ++failures_;
  std::uint32_t gap = 1;
  if (failures_ > kEagerRetries) gap = 1u << std::min<std::uint32_t>(failures_ - kEagerRetries, 16);
  untilRetry_ = std::min(gap, kMaxRetryGap) - 1;
}

bool PrefStore::reopen() {
  save::Opened o = save::open(path_.string(), 0);
  if (o.problem) {
    failed(o.problem->code, "cannot write save " + path_.string() + " (" + o.problem->reason +
                                "); progress is not being saved, will retry");
    return false;
  }
  // What the file holds for keys this run did not change stays; the changes are written now.
  db_ = std::move(o.connection);
  db_->setWait(0);
  return true;
}

void PrefStore::write() {
  ++attempts_;
  std::vector<save::Change> changes;
  changes.reserve(dirty_.size());
  for (auto it : dirty_) changes.push_back({&it->first, &it->second.value});
  auto p = save::write(*db_, changes);
  // A disk the log has filled (or a file-size limit): the log holds only what is in memory, so
  // it goes into the file and empties, and the write is tried again at once.
  if (p && p->code == SQLITE_FULL && save::makeRoom(*db_)) p = save::write(*db_, changes);
  if (p) {
    failed(p->code, "could not write save " + describe(path_) + ": " + p->reason +
                        "; progress is not being saved, will retry");
    return;  // changes stay pending
  }
  for (auto it : dirty_) it->second.dirty = false;
  dirty_.clear();
  ++transactions_;
  if (failing_ && warnedFailing_) warn("save " + describe(path_) + " is written again");
  failing_ = warnedFailing_ = false;
  failures_ = untilRetry_ = 0;
}

void PrefStore::commit() {
  if (dirty_.empty() || closed_ || !heldElsewhere_.empty()) return;
  if (path_.empty() && !db_) {
    for (auto it : dirty_) it->second.dirty = false;
    dirty_.clear();
    return;
  }
  if (untilRetry_ > 0) {
    --untilRetry_;
    return;
  }
  if (!db_ && !reopen()) {
    ++attempts_;
    return;
  }
  write();
}

void PrefStore::flush() {
  if (dirty_.empty()) return;
  untilRetry_ = 0;
  if (db_) db_->setWait(kFlushWaitMs);
  commit();
  if (db_) db_->setWait(0);
}

std::uint64_t PrefStore::checkpoints() const { return db_ && db_->checkpoints ? db_->checkpoints->done() : 0; }

}  // namespace eng
