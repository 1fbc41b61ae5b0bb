#pragma once
// Files a run writes may never be the save, its -wal/-shm companions or the input script: an
// output that would overwrite one of them is a bad argument.
#include <optional>
#include <string>

namespace app {

// What writing `output` would overwrite ("the save", "the save's -wal file", "the input script"),
// or nothing. Paths are compared as the files they name (relative or absolute, "." and ".." and
// links resolved), whether or not they exist yet.
std::optional<std::string> overwrites(const std::string& output, const std::string& save, const std::string& inputScript);

}  // namespace app
