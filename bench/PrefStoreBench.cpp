// The save store at the end of a frame: a frame that changed 1,000 keys, a battle-like frame that
// changed five, and a clean frame; and the worst of the commits of a long play, where the log
// grows past the size at which it is moved into the database file (a checkpoint).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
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

// Involuntary context switches of this thread so far: a commit during which one happened was
// held up by other programs on the machine, not by the save.
long preemptions() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_nivcsw;
}

// 3,000 frames at 60 a second (50 s) that each change five keys, on a real file, so the log
// grows past the size that calls for a checkpoint three times: every commit's wall time (µs).
// Counters: the mean, the 99.9th percentile, the worst, how many took longer than 500 µs; and the
// same for the commits no other program held up (a wait for the disk is not a preemption, so it
// counts there too), with how many were held up.
void BM_CommitsOfALongPlay(benchmark::State& state) {
  constexpr int kFrames = 3000;
  const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / 60));
  const auto names = keys(5);
  std::vector<double> all, own;
  all.reserve(kFrames);
  own.reserve(kFrames);
  for (auto _ : state) {
    ScratchSave scratch;
    eng::PrefStore store(scratch.file());
    all.clear();
    own.clear();
    auto due = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
      std::this_thread::sleep_until(due += frame);
      for (std::size_t i = 0; i < names.size(); ++i) store.setFloat(names[i], static_cast<float>(f) + static_cast<float>(i));
      const long switches = preemptions();
      const auto start = std::chrono::steady_clock::now();
      store.commit();
      const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
      all.push_back(us);
      if (preemptions() == switches) own.push_back(us);
    }
  }
  auto figures = [&](std::vector<double>& us, const std::string& prefix) {
    double sum = 0;
    for (double u : us) sum += u;
    std::sort(us.begin(), us.end());
    state.counters[prefix + "mean_us"] = sum / static_cast<double>(us.size());
    state.counters[prefix + "p999_us"] = us[us.size() * 999 / 1000];
    state.counters[prefix + "worst_us"] = us.back();
    state.counters[prefix + "over_500us"] = static_cast<double>(us.end() - std::upper_bound(us.begin(), us.end(), 500.0));
  };
  state.counters["held_up"] = static_cast<double>(all.size() - own.size());
  figures(all, "");
  figures(own, "own_");
}
BENCHMARK(BM_CommitsOfALongPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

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
