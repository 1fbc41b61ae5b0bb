// The engine's own cost per frame: the frame loop over many active objects with one empty
// behaviour each (the hooks are still dispatched), and the save's writes plus its commit.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/content/Catalogue.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefStore.h"
#include "engine/runtime/Runtime.h"

namespace {

class Empty : public eng::Behaviour {};

// Overrides tick, so every frame really calls it.
class Counting : public eng::Behaviour {
 public:
  int n = 0;
  void tick() override { ++n; }
};

struct World {
  eng::Registry registry;
  eng::Catalogue catalogue;
  eng::PrefStore prefs{""};
  std::unique_ptr<eng::Runtime> runtime;
  explicit World(int objects, bool counting) {
    eng::registerEngineParts(registry);
    registry.add<Empty>("Empty");
    registry.add<Counting>("Counting");
    runtime = std::make_unique<eng::Runtime>(registry, prefs, catalogue);
    eng::installSceneSystems(*runtime);
    runtime->switchTo(runtime->makeScene("Bench"));
    eng::Scene& s = *runtime->scene();
    for (int i = 0; i < objects; ++i) {
      std::string name = "o";
      name += std::to_string(i);
      eng::SceneObject& o = s.createObject(name);
      if (counting) o.addBehaviour<Counting>();
      else o.addBehaviour<Empty>();
    }
    runtime->frame(1.0 / 60);  // begins
  }
};

void BM_FrameWithEmptyBehaviours(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)), false);
  for (auto _ : state) w.runtime->frame(1.0 / 60);
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithEmptyBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTickingBehaviours(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)), true);
  for (auto _ : state) w.runtime->frame(1.0 / 60);
  state.counters["ns_per_hook"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithTickingBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The baseline: the same number of virtual calls in a plain loop, without the engine.
void BM_PlainVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<eng::Behaviour>> list;
  for (int i = 0; i < state.range(0); ++i) list.push_back(std::make_unique<Counting>());
  for (auto _ : state)
    for (auto& b : list) b->tick();
}
BENCHMARK(BM_PlainVirtualCalls)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
