// Fuzzes the save reader: any bytes as a save file. The store opens (moving a bad file aside),
// reads, writes and closes without crashing, and a save it wrote reads back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/PrefStore.h"

namespace {
namespace fs = std::filesystem;

// The run's own folder, in memory where there is such a file system; removed when the run ends.
struct Folder {
  fs::path path;
  Folder() {
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    path = base / ("castledrop-savefuzz-" + std::to_string(::getpid()));
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const fs::path& folder() {
  static const Folder dir;
  return dir.path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path save = folder() / "prefs.sqlite3";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder(), ec)) fs::remove(e.path(), ec);
  {
    std::ofstream out(save, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::size_t values = 0;
  {
    eng::PrefStore store(save, [](const std::string&) {});
    values = store.all().size();
    store.setFloat("wave", 3);
    store.setString("LvlName", "mission");
    store.commit();
    if (!store.saving()) std::abort();  // a bad file is moved aside and a new save started
  }
  // What it wrote is a save.
  eng::PrefStore again(save, [](const std::string& w) {
    std::fprintf(stderr, "the save written is not read back: %s\n", w.c_str());
    std::abort();
  });
  if (again.getFloat("wave") != 3 || again.all().size() < 2 || (values == 0 && again.all().size() != 2)) std::abort();
  return 0;
}
