#pragma once
// PrefStore: the game's save. Typed key/value preferences held in memory, read once from an
// SQLite database when the store opens and written back at the end of each frame (commit()),
// one transaction per frame that changed something. A save that cannot be read is moved aside,
// never deleted, and a fresh one is started in its place. A row that is bad in an otherwise sound
// save (a hand edit) is skipped with a warning naming its key; a float key whose value another
// program stored as a lossless number of another kind (an INTEGER, numeric text) reads as that
// number. A save that cannot be written (a full
// disk, a read-only file, another program's lock) keeps the changes in memory and tries again,
// a little less often each time, without waiting for locks; saving() tells whether progress is
// reaching the file. The save's log goes into the file on a thread of its own (checkpoints()).
#include <cstdint>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

struct SaveConnection;
namespace save {
class SaveLock;
}

class PrefStore {
 public:
  // Warnings (a bad save moved aside, a save that cannot be written: once for each cause, and
  // once more when it is written again) go to this callback; may be empty.
  using WarningSink = std::function<void(const std::string&)>;

  // Opens (creating if needed, with its parent directories) the save at `path`. An empty path is
  // an in-memory store with no file (tests, tools). If the file cannot be opened for writing,
  // the store reads what it can of it, warns, keeps running in memory and tries to open it again
  // at later commits.
  // One store owns a save at a time (a lock on the file): a store that finds the save owned by
  // another (another game) reads it, warns, and never writes it. `heldElsewhere`, when not
  // empty, says that another owns it already, who ("another tab": the browser's page knows).
  explicit PrefStore(std::filesystem::path path, WarningSink warn = {}, std::string heldElsewhere = {});
  ~PrefStore();  // close()
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Reads come from memory. An absent key, or one stored as another type, reads the default.
  float getFloat(std::string_view key) const;
  std::string getString(std::string_view key) const;
  int getInt(std::string_view key) const;
  // Writing a key as another type replaces its type. Writing the value a key already holds changes
  // nothing. NaN has no SQLite representation, so setFloat stores NaN as 0.
  void setFloat(std::string_view key, float v);
  void setString(std::string_view key, std::string_view v);
  void setInt(std::string_view key, int v);
  bool has(std::string_view key) const;

  enum class Type { Float, Int, String };
  struct Value {
    Type type;
    std::variant<float, int, std::string> value;
  };
  // The type a key holds, nothing for an absent key.
  std::optional<Type> typeOf(std::string_view key) const;
  // Every key with its type and value, ordered by key.
  std::vector<std::pair<std::string, Value>> all() const;

  // Writes the keys changed since the last commit in one SQLite transaction; does nothing (no
  // transaction at all) when nothing changed. It never waits for another program's lock. If the
  // write fails, the changes stay pending; the next kEagerRetries commits try again, then every
  // 2nd, 4th... up to every kMaxRetryGap-th.
  void commit();
  // A commit now, whatever the retry schedule, waiting up to a second for a lock.
  void flush();
  // The last flush; warns of the changes that never reached the file. Values still read and
  // write afterwards, in memory only. Called by the destructor if not before.
  void close();
  static constexpr std::uint32_t kEagerRetries = 4;
  static constexpr std::uint32_t kMaxRetryGap = 32;

  std::size_t transactionsCommitted() const { return transactions_; }
  // How often the save's log (its -wal file) was moved into the file since it was opened. That
  // happens on a thread of the store's own once the log has grown by about 4 MB, so a commit
  // never waits for the disk to sync.
  std::uint64_t checkpoints() const;
  // How often the file was tried (writes and attempts to open it again), successful or not.
  std::size_t writeAttempts() const { return attempts_; }
  const std::filesystem::path& path() const { return path_; }
  // False for an in-memory store: an empty path, or a save not (yet) open for writing.
  bool persistent() const { return db_ && !path_.empty(); }
  // False while changes are not reaching the save file: it could not be opened for writing or
  // the last write failed, or another game owns it. Always true for an in-memory store.
  bool saving() const { return path_.empty() || (persistent() && !failing_); }

 private:
  struct Entry {
    Value value;
    bool dirty = false;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;
  const Value* find(std::string_view key, Type type) const;
  void store(std::string_view key, Value v);
  void openFile();
  void openHeldElsewhere();
  void openMemory();
  void adoptRows(std::vector<std::pair<std::string, Value>> rows);
  bool reopen();
  void write();
  void failed(int cause, const std::string& message);
  void warn(const std::string& message) const;
  void warnSkipped(const std::vector<std::string>& skipped) const;
  void warnInert(const std::vector<std::string>& inert) const;

  std::filesystem::path path_;
  WarningSink warn_;
  std::string heldElsewhere_;  // who owns the save when another does: this store never writes it
  std::unique_ptr<save::SaveLock> lock_;  // before db_: it must close after the connections
  Entries entries_;
  std::vector<Entries::iterator> dirty_;
  std::unique_ptr<SaveConnection> db_;  // the file's connection, or an in-memory one for no path
  std::size_t transactions_ = 0;
  std::size_t attempts_ = 0;
  bool failing_ = false;
  bool closed_ = false;
  bool warnedFailing_ = false;  // a warning told of the failure now going on
  std::set<int> causesReported_;
  std::uint32_t failures_ = 0;    // failed tries in a row
  std::uint32_t untilRetry_ = 0;  // commits still to skip
};

}  // namespace eng
