#pragma once
// Internal to engine/prefs: moves the save's log into the database file on a thread of its own.
// A commit appends to the log (WAL) and returns; once the log has grown by kPages since the last
// time, the thread copies it into the file with a connection of its own (a passive checkpoint,
// which takes no lock the game's writes need) and syncs the file, so no frame waits for the disk.
// A crash loses nothing the log already holds: SQLite reads the log on the next open.
// A build without threads (the browser's) has none: SQLite checkpoints at commit time there.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace eng::save {

class Checkpointer {
 public:
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static constexpr bool kAvailable = false;
#else
  static constexpr bool kAvailable = true;
#endif
  static constexpr int kPages = 1000;  // the log's growth that calls for a checkpoint (SQLite's own default)
  // A log this long was not emptied in time (commits keep coming before the disk syncs, so the
  // writer never finds it all copied and never starts it again): the commit that sees it copies
  // it itself, as SQLite would have, so the log cannot grow without end.
  static constexpr int kMostPages = 4 * kPages;

  // Starts the thread; the writing connection `db` hands it the log's size after each commit.
  Checkpointer(sqlite3* db, std::string filename);
  ~Checkpointer();  // stops the thread (a checkpoint under way finishes first)
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

  // Checkpoints done so far (tests, benchmarks).
  std::uint64_t done() const;

 private:
  static int onCommit(void* self, sqlite3* db, const char* schema, int pages);
  void run();

  sqlite3* writer_;
  std::string filename_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool due_ = false;
  bool stopping_ = false;
  std::uint64_t done_ = 0;
  std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace eng::save
