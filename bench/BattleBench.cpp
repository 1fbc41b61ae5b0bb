// A real battle: the first location as the game loads it (its ground, scenery, castle, supply,
// rig and HUD), N walkers (copies of one of its wave zombies) setting off from the far end, and
// M throwables (copies of the supply's 32 templates, in turn) lying still on the grass beside
// their way. For each N x M of the grid it plays the frames after things have settled and
// reports the mean and the 95th percentile of a frame's CPU time (the thread's own, so that other
// programs on the machine do not count), and the heap allocations a frame makes; and how long
// loading each battle location takes. The last lines are the grid as a table:
//   walkers lying  mean_us  p95_us  allocs_per_frame
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/content/Catalogue.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/runtime/Runtime.h"
#include "game/GameSetup.h"
#include "game/state/ThrowableNames.h"

// Every allocation of the program is counted (the frames' own are what the figures show).
namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

// GCC takes malloc/free behind the replaced operators for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr double kFrame = 1.0 / 60.0;

// This thread's CPU time, µs.
double cpuMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}
constexpr int kSettleFrames = 240;   // the throwables come to rest, the walkers set off
constexpr int kMeasuredFrames = 480; // 8 s of walking

class Battle {
 public:
  Battle(int walkers, int lying) {
    eng::registerEngineParts(registry_);
    game::registerGame(registry_);
    catalogue_ = eng::Catalogue::scan({CD_CONTENT_DIR});
    runtime_ = std::make_unique<eng::Runtime>(registry_, prefs_, catalogue_);
    runtime_->log().setEcho(false);
    eng::installSceneSystems(*runtime_);
    runtime_->loader().loadNow("FirstLocation");
    eng::Scene& s = *runtime_->scene();

    // The walkers: rows of seven at the far end, as the location's wave groups stand.
    const eng::SceneObject* zombie = s.find("Waves/wave2/Zombie");
    eng::SceneObject& crowd = s.createObject("Crowd");
    for (int i = 0; i < walkers; ++i) {
      const float x = -6.0f + 2.0f * static_cast<float>(i % 7);
      const float z = 30.0f + 2.5f * static_cast<float>(i / 7);
      eng::SceneObject& w = s.instantiate(*zombie, eng::Vec3{x, 0, z}, eng::Quat::euler(0, 180, 0), &crowd.placement());
      w.setName(zombie->name());
    }
    // The throwables: in two fields beside the walkers' way, 1.1 m apart.
    const auto& names = game::throwableTemplateNames();
    for (int i = 0; i < lying; ++i) {
      const int side = i % 2, k = i / 2;
      const float x = (side ? 1.0f : -1.0f) * (8.5f + 1.1f * static_cast<float>(k % 6));
      const float z = 4.0f + 1.1f * static_cast<float>(k / 6);
      const eng::SceneObject* t = s.templateNamed(std::string(names[static_cast<std::size_t>(i) % names.size()]));
      if (t) s.instantiate(*t, eng::Vec3{x, 0.7f, z}, eng::Quat::identity());
    }
    // The battle waits behind its start panel: PLAY, as a finger would press it, once the scene
    // has begun.
    frame();
    eng::InputEvent play;
    play.kind = eng::InputEvent::Kind::Press;
    play.name = "StartButton";
    runtime_->input().queue(play);
    for (int i = 0; i < kSettleFrames; ++i) frame();
  }

  void frame() { runtime_->frame(kFrame); }

 private:
  eng::Registry registry_;
  eng::Catalogue catalogue_;
  eng::PrefStore prefs_{""};
  std::unique_ptr<eng::Runtime> runtime_;
};

struct Figures {
  double mean = 0, p95 = 0, allocs = 0;
};
std::map<std::pair<int, int>, Figures> grid;

void printGrid() {
  std::printf("walkers lying  mean_us  p95_us  allocs_per_frame\n");
  for (const auto& [key, f] : grid)
    std::printf("%7d %5d %8.1f %7.1f %17.2f\n", key.first, key.second, f.mean, f.p95, f.allocs);
  std::fflush(stdout);
}

void BM_BattleFrame(benchmark::State& state) {
  const int walkers = static_cast<int>(state.range(0));
  const int lying = static_cast<int>(state.range(1));
  Battle battle(walkers, lying);
  std::vector<double> us;
  us.reserve(kMeasuredFrames);
  std::uint64_t allocs = 0;
  for (auto _ : state) {
    us.clear();
    const std::uint64_t before = allocations.load();
    for (int i = 0; i < kMeasuredFrames; ++i) {
      const double start = cpuMicroseconds();
      battle.frame();
      us.push_back(cpuMicroseconds() - start);
    }
    allocs = allocations.load() - before;
  }
  double sum = 0;
  for (double u : us) sum += u;
  std::sort(us.begin(), us.end());
  Figures f;
  f.mean = sum / static_cast<double>(us.size());
  f.p95 = us[us.size() * 95 / 100];
  f.allocs = static_cast<double>(allocs) / kMeasuredFrames;
  grid[{walkers, lying}] = f;
  state.counters["us_per_frame"] = f.mean;
  state.counters["p95_us"] = f.p95;
  state.counters["allocs_per_frame"] = f.allocs;
}
BENCHMARK(BM_BattleFrame)
    ->ArgsProduct({{0, 14, 28, 56}, {0, 64, 128, 256}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Loading a battle location at once, as the start-up and a scene switch do: the files read and
// parsed, the objects made, the navigation mesh built, the scene before it gone; CPU time of the
// whole load (ms), for each location. "first": the first load of a run (nothing read yet);
// "again": a load after one of the same location (the files it shares with earlier scenes are
// read already, as at a switch from one location to the next).
struct Loader {
  eng::Registry registry;
  eng::Catalogue catalogue = eng::Catalogue::scan({CD_CONTENT_DIR});
  eng::PrefStore prefs{""};
  std::unique_ptr<eng::Runtime> runtime;
  Loader() {
    eng::registerEngineParts(registry);
    game::registerGame(registry);
    runtime = std::make_unique<eng::Runtime>(registry, prefs, catalogue);
    runtime->log().setEcho(false);
    eng::installSceneSystems(*runtime);
  }
};

void BM_LoadBattle(benchmark::State& state) {
  static const char* const kLocations[] = {"FirstLocation", "SecondLocation", "cityDay", "cityNight", "GraveDay", "GraveNight"};
  const char* name = kLocations[state.range(0)];
  const bool first = state.range(1) == 0;
  auto loader = std::make_unique<Loader>();
  if (!first) loader->runtime->loader().loadNow(name);
  for (auto _ : state) {
    if (first) {
      state.PauseTiming();
      loader = std::make_unique<Loader>();
      state.ResumeTiming();
    }
    loader->runtime->loader().loadNow(name);
  }
  state.SetLabel(std::string(name) + (first ? " first" : " again"));
}
BENCHMARK(BM_LoadBattle)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

struct PrintAtExit {
  ~PrintAtExit() { printGrid(); }
} printAtExit;

}  // namespace
