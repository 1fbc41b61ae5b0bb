#include "engine/prefs/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace eng::save {

SaveLock::Taken SaveLock::take(const std::filesystem::path& save) {
  Taken t;
  // Not blocking on what is not a file (a FIFO would wait for a writer); the store refuses it.
  std::error_code ec;
  const auto st = std::filesystem::status(save, ec);
  if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st)) return t;
  const int fd = ::open(save.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return t;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    t.heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return t;
  }
  t.lock = std::make_unique<SaveLock>(fd);
  return t;
}

SaveLock::~SaveLock() { ::close(fd_); }

}  // namespace eng::save
