// The save store at the end of a frame: a frame that changed 1,000 keys, a battle-like frame that
// changed five, and a clean frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;

class ScratchSave {
 public:
  ScratchSave() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() /
           ("castledrop-prefs-bench-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  ~ScratchSave() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  ScratchSave(const ScratchSave&) = delete;
  ScratchSave& operator=(const ScratchSave&) = delete;
  fs::path file() const { return dir_ / "prefs.db"; }

 private:
  fs::path dir_;
};

std::vector<std::string> keys(int n) {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back("Zombie.Wave." + std::to_string(i) + ".BestTime");
  return out;
}

// A frame that changed `range(0)` keys, then its commit.
void BM_FloatWritesThenCommit(benchmark::State& state) {
  ScratchSave scratch;
  eng::PrefStore store(scratch.file());
  const auto names = keys(static_cast<int>(state.range(0)));
  float frame = 0.0f;
  for (auto _ : state) {
    frame += 1.0f;  // new values every frame, so every key really changes
    for (std::size_t i = 0; i < names.size(); ++i) store.setFloat(names[i], frame + static_cast<float>(i));
    store.commit();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
// 1,000 keys is a stress case; a battle frame changes a handful ("wave", "ZombieAlive"...).
BENCHMARK(BM_FloatWritesThenCommit)->Arg(1000)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_CleanFrameCommit(benchmark::State& state) {
  ScratchSave scratch;
  eng::PrefStore store(scratch.file());
  for (const auto& name : keys(1000)) store.setFloat(name, 1.0f);
  store.commit();
  for (auto _ : state) {
    store.commit();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CleanFrameCommit);

}  // namespace
