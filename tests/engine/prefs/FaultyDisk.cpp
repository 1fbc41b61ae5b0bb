/*
 * Puts a file system of its own in front of SQLite's "unix" one, so that a test can make the disk
 * full, limit its room, open databases read-only or count sleeps. The constructor registers it as
 * the default; files opened through it get a wrapper whose calls go on to the real file, while
 * writes, truncation and shared-memory growth first or afterwards consult the FaultyDisk. Its room
 * is a budget in bytes, unlimited when negative. Open files point back to the FaultyDisk, so it
 * has to outlive them.
 */
#include "engine/prefs/FaultyDisk.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace testing_disk {
namespace {

// SQLite allocates the block and knows it only as a sqlite3_file, so base must stay the first
// member for the casts to hold.
struct ShimFile {
  sqlite3_file base;
  FaultyDisk* disk;
  sqlite3_file* real;  // lives right after this struct
};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }
FaultyDisk& diskOf(sqlite3_file* f) { return *reinterpret_cast<ShimFile*>(f)->disk; }

int shimClose(sqlite3_file* f) { return realOf(f)->pMethods->xClose(realOf(f)); }
int shimRead(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return realOf(f)->pMethods->xRead(realOf(f), p, n, at); }
sqlite3_int64 sizeOf(sqlite3_file* f) {
  sqlite3_int64 size = 0;
  realOf(f)->pMethods->xFileSize(realOf(f), &size);
  return size;
}
// A full disk refuses even overwrites, while room is charged only for growth. With a 4096-byte
// file and room 1000, writing 4096 bytes at 0 passes, but at 4096 it returns SQLITE_FULL with
// nothing written.
int shimWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  FaultyDisk& disk = diskOf(f);
  if (disk.full) return SQLITE_FULL;
  const sqlite3_int64 growth = disk.room >= 0 ? std::max<sqlite3_int64>(0, at + n - sizeOf(f)) : 0;
  if (growth > disk.room && disk.room >= 0) return SQLITE_FULL;
  const int rc = realOf(f)->pMethods->xWrite(realOf(f), p, n, at);
  if (rc == SQLITE_OK && disk.room >= 0) disk.room -= growth;
  return rc;
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
  const sqlite3_int64 before = sizeOf(f);
  const int rc = realOf(f)->pMethods->xTruncate(realOf(f), size);
  // Measures the file again, so only what really went is given back to room.
  if (rc == SQLITE_OK && diskOf(f).room >= 0) diskOf(f).room += std::max<sqlite3_int64>(0, before - sizeOf(f));
  return rc;
}
int shimSync(sqlite3_file* f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); }
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int shimLock(sqlite3_file* f, int l) { return realOf(f)->pMethods->xLock(realOf(f), l); }
int shimUnlock(sqlite3_file* f, int l) { return realOf(f)->pMethods->xUnlock(realOf(f), l); }
int shimCheckReserved(sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
int shimFileControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int shimSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int shimDevice(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
int shimShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  // The real file system writes into the shared-memory file to make room for a new region.
  if (diskOf(f).full && extend) return SQLITE_IOERR_SHMSIZE;
  return realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, out);
}
int shimShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void shimShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int shimShmUnmap(sqlite3_file* f, int del) { return realOf(f)->pMethods->xShmUnmap(realOf(f), del); }
int shimFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return realOf(f)->pMethods->xFetch(realOf(f), at, n, out);
}
int shimUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return realOf(f)->pMethods->xUnfetch(realOf(f), at, p); }

// Filled by position, so the order must match sqlite3_io_methods. Version 3 tells SQLite that the
// shared-memory and fetch entries are present.
const sqlite3_io_methods kMethods = {
    3,           shimClose,      shimRead,   shimWrite,     shimTruncate,   shimSync,
    shimFileSize, shimLock,      shimUnlock, shimCheckReserved, shimFileControl, shimSectorSize,
    shimDevice,  shimShmMap,     shimShmLock, shimShmBarrier, shimShmUnmap,  shimFetch,
    shimUnfetch};

int shimOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
  auto* shim = reinterpret_cast<ShimFile*>(f);
  shim->disk = disk;
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  // SQLite closes a file whose pMethods is set even when opening failed, so it stays null until
  // the real file has set its own.
  shim->base.pMethods = nullptr;
  sqlite3_vfs* under = sqlite3_vfs_find("unix");
  // Only the main database is affected; journals and WAL files keep their flags. CREATE must go
  // along with READWRITE, as it is not valid without it.
  if (disk->readOnly && (flags & SQLITE_OPEN_MAIN_DB)) {
    flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    flags |= SQLITE_OPEN_READONLY;
  }
  // Passes the real file system, not vfs, whose pAppData holds the FaultyDisk instead of what the
  // unix code expects there.
  int rc = under->xOpen(under, name, shim->real, flags, outFlags);
  if (shim->real->pMethods) shim->base.pMethods = &kMethods;
  return rc;
}

int shimDelete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
  std::error_code ec;
  // The size has to be read before the file goes. If that fails, ec is set and no room is given
  // back.
  const auto size = std::filesystem::file_size(name, ec);
  sqlite3_vfs* under = sqlite3_vfs_find("unix");
  const int rc = under->xDelete(under, name, syncDir);
  if (rc == SQLITE_OK && !ec && disk->room >= 0) disk->room += static_cast<long long>(size);
  return rc;
}

int shimSleep(sqlite3_vfs* vfs, int micros) {
  ++static_cast<FaultyDisk*>(vfs->pAppData)->sleeps;
  sqlite3_vfs* under = sqlite3_vfs_find("unix");
  return under->xSleep(under, micros);
}

}  // namespace

FaultyDisk::FaultyDisk() {
  real_ = sqlite3_vfs_find("unix");
  if (!real_) throw std::runtime_error("no unix file system in SQLite");
  shim_ = *real_;
  // The copied link belongs to SQLite's own list, which sets it on registration.
  shim_.pNext = nullptr;
  shim_.zName = "faulty-disk";
  // Room for the wrapper and, right behind it, the real file that shimOpen places there.
  shim_.szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
  shim_.pAppData = this;
  shim_.xOpen = shimOpen;
  shim_.xSleep = shimSleep;
  shim_.xDelete = shimDelete;
  sqlite3_vfs_register(&shim_, 1);
}

FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&shim_);
  // Registering the real one again with 1 makes it the default once more.
  sqlite3_vfs_register(real_, 1);
}

}  // namespace testing_disk
