#pragma once
// PrefStore: the game's save. Typed key/value preferences held in memory, read once from an
// SQLite database when the store opens and written back at the end of each frame (commit()),
// one transaction per frame that changed something. A save that cannot be read is moved aside,
// never deleted, and a fresh one is started in its place.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class PrefStore {
 public:
  // Warnings (a bad save moved aside, a save that cannot be written) go to this callback; may be
  // empty.
  using WarningSink = std::function<void(const std::string&)>;

  // Opens (creating if needed, with its parent directories) the save at `path`. An empty path is
  // an in-memory store with no file (tests, tools). If the file cannot be created at all, the store
  // warns and keeps running in memory.
  explicit PrefStore(std::filesystem::path path, WarningSink warn = {});
  ~PrefStore();  // commits pending changes, closes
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
  // Every key with its type and value, ordered by key.
  std::vector<std::pair<std::string, Value>> all() const;

  // Writes the keys changed since the last commit in one SQLite transaction; does nothing (no
  // transaction at all) when nothing changed. If the write fails, the changes stay pending and the
  // next commit tries again.
  void commit();
  std::size_t transactionsCommitted() const { return transactions_; }
  const std::filesystem::path& path() const { return path_; }
  // False for an in-memory store: an empty path, or a save that could not be opened for writing.
  bool persistent() const { return persistent_; }

 private:
  struct Entry {
    Value value;
    bool dirty = false;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;
  struct Database;  // the SQLite connection and its prepared statements

  const Value* find(std::string_view key, Type type) const;
  void store(std::string_view key, Value v);
  void openFile();
  void openMemory();
  void adopt(std::unique_ptr<Database> db, std::vector<std::pair<std::string, Value>> rows);
  void warn(const std::string& message) const;

  std::filesystem::path path_;
  WarningSink warn_;
  Entries entries_;
  std::vector<Entries::iterator> dirty_;
  std::unique_ptr<Database> db_;
  std::size_t transactions_ = 0;
  bool persistent_ = false;
  bool commitFailing_ = false;
};

}  // namespace eng
