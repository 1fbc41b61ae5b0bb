#pragma once
// A disk that fails on demand, for the save's tests: while one lives, SQLite's default file
// system is a thin layer over the real one that can refuse to write (a full disk), open files
// read-only (chmod 444, chattr +i) and counts the sleeps of SQLite's busy waits. Whoever runs the
// tests (root included) sees the same faults.
#include <sqlite3.h>

namespace testing_disk {

class FaultyDisk {
 public:
  FaultyDisk();
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  // Every write fails as on a full disk, and so does making room for SQLite's shared memory.
  bool full = false;
  // A small disk: the bytes the files may still grow by, all together (-1: as much as they
  // like). A write that would grow a file past it fails as on a full disk; truncating or
  // deleting a file gives its bytes back.
  long long room = -1;
  // Database files open read-only, as a file without write permission.
  bool readOnly = false;
  // How often SQLite slept waiting for a lock.
  int sleeps = 0;

 private:
  sqlite3_vfs shim_{};
  sqlite3_vfs* real_ = nullptr;
};

}  // namespace testing_disk
