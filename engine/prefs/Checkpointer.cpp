#include "engine/prefs/Checkpointer.h"

#include <sqlite3.h>

#include "engine/prefs/SaveFile.h"

namespace eng::save {

Checkpointer::Checkpointer(sqlite3* db, std::string filename)
    : writer_(db), filename_(std::move(filename)), thread_([this] { run(); }) {
  // Replaces SQLite's own checkpoints at commit time, which the writer would wait for.
  sqlite3_wal_hook(writer_, &Checkpointer::onCommit, this);
}

Checkpointer::~Checkpointer() {
  sqlite3_wal_hook(writer_, nullptr, nullptr);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

std::uint64_t Checkpointer::done() const {
  std::lock_guard lock(mutex_);
  return done_;
}

int Checkpointer::onCommit(void* self, sqlite3* db, const char*, int pages) {
  if (pages < kPages) return SQLITE_OK;
  if (pages >= kMostPages) {
    sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
  }
  auto& c = *static_cast<Checkpointer*>(self);
  {
    std::lock_guard lock(c.mutex_);
    c.due_ = true;
  }
  c.wake_.notify_one();
  return SQLITE_OK;
}

void Checkpointer::run() {
  sqlite3* db = nullptr;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return due_ || stopping_; });
      if (stopping_) break;
      due_ = false;
    }
    // Opened on first use, kept for the next ones; a failure waits for the next call. A fresh
    // connection sees the log only once it has read the file (the journal mode is in it).
    if (!db && (sqlite3_open_v2(filename_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
                (openDefensively(db), sqlite3_exec(db, "PRAGMA journal_mode", nullptr, nullptr, nullptr)) != SQLITE_OK)) {
      sqlite3_close_v2(db);
      db = nullptr;
      continue;
    }
    int copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, &copied);
    std::lock_guard lock(mutex_);
    if (rc == SQLITE_OK && copied > 0) ++done_;
  }
  sqlite3_close_v2(db);
}

}  // namespace eng::save
