// Fuzzes the save reader: any bytes as a save file. The store opens (moving a bad file aside),
// reads, writes and closes without crashing, and a save it wrote reads back: what it wrote is
// there, the file is not moved aside again, and reading the same file twice gives the same values.
// A row the store does not understand (a type of another build) is kept in the file on purpose and
// skipped with a warning each time it is read; that is not a failure.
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
  // What it wrote is a save: reading it warns of nothing but rows it keeps without understanding.
  auto reread = [&save] {
    eng::PrefStore store(save, [](const std::string& w) {
      if (w.find(": skipped ") != std::string::npos) return;
      std::fprintf(stderr, "the save written is not read back: %s\n", w.c_str());
      std::abort();
    });
    return store.all();
  };
  const auto first = reread();
  const auto second = reread();
  auto value = [&first](const std::string& key) -> const eng::PrefStore::Value* {
    for (const auto& [k, v] : first)
      if (k == key) return &v;
    return nullptr;
  };
  const auto* wave = value("wave");
  const auto* name = value("LvlName");
  if (!wave || wave->type != eng::PrefStore::Type::Float || std::get<float>(wave->value) != 3) std::abort();
  if (!name || name->type != eng::PrefStore::Type::String || std::get<std::string>(name->value) != "mission")
    std::abort();
  if (values == 0 && first.size() != 2) std::abort();
  if (first.size() != second.size()) std::abort();
  for (std::size_t i = 0; i < first.size(); ++i) {
    const auto& [k1, v1] = first[i];
    const auto& [k2, v2] = second[i];
    if (k1 != k2 || v1.type != v2.type) std::abort();
    // NaN never reaches the file (it is stored as 0), so values compare exactly.
    if (v1.value != v2.value) std::abort();
  }
  return 0;
}
