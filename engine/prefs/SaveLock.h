#pragma once
// Internal to engine/prefs: one game owns a save at a time. The owner holds an advisory lock on
// the save file (flock, which SQLite's own byte-range locks never meet); a second game finds it
// taken and plays on without writing, so two games never write their progress over each other.
// The lock keeps a descriptor of the save open: it must close after the store's connections
// (closing any descriptor of a file drops the process's SQLite locks on it).
#include <filesystem>
#include <memory>

namespace eng::save {

class SaveLock {
 public:
  struct Taken {
    std::unique_ptr<SaveLock> lock;  // empty when the save could not be locked
    bool heldElsewhere = false;      // another program (another game) holds it
  };
  // Takes the lock on `save`, creating the file empty if it is not there yet (an empty file is
  // a fresh save). A save that cannot be opened or locked for another reason is not held by
  // anyone: the store finds out what is wrong with it when it opens it.
  static Taken take(const std::filesystem::path& save);
  explicit SaveLock(int fd) : fd_(fd) {}  // owns the locked descriptor
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

 private:
  int fd_;
};

}  // namespace eng::save
