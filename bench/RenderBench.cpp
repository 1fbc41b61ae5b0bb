// Drawing cost: 2,000 objects over 5 meshes and 8 materials in a 540 x 960 window, drawn
// instanced (one draw per mesh and material) against the same frame drawn with one draw per
// object. Counters: frames a second and draw calls per frame. Needs a display: run it under
// xvfb-run on a machine without one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/content/Catalogue.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/media/SoundSource.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderParts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ViewCamera.h"
#include "engine/runtime/Runtime.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"

namespace {

// At 25 to a row this fills 80 whole rows. It is also a multiple of the 40 mesh and material
// pairs, so each pair gets the same share, 50 objects.
constexpr int kObjects = 2000;

// The scene both kinds of benchmark draw from. runtime is declared last, so it is built after the
// registry, catalogue and prefs passed to it and destroyed before them.
struct World {
  eng::Registry registry;
  eng::Catalogue catalogue;
  eng::PrefStore prefs{""};
  std::unique_ptr<eng::Runtime> runtime;

  World() {
    eng::registerEngineParts(registry);
    runtime = std::make_unique<eng::Runtime>(registry, prefs, catalogue, eng::RuntimeConfig{1, true, {540, 960}});
    runtime->log().setEcho(false);
    // The factories go in before the scene is made: BM_BuildDrawList dereferences the scene's
    // RenderSystem without a check.
    eng::installSceneSystems(*runtime);
    runtime->switchTo(runtime->makeScene("Bench"));
    eng::Scene& s = *runtime->scene();
    const char* meshes[] = {"box", "sphere", "capsule", "cylinder", "cone"};
    std::vector<std::shared_ptr<eng::Material>> materials;
    for (int i = 0; i < 8; ++i) {
      std::string name = "M";
      name += std::to_string(i);
      auto m = std::make_shared<eng::Material>(name, "Lit");
      m->setColor("_Color", {0.3f + 0.08f * static_cast<float>(i), 0.9f - 0.1f * static_cast<float>(i), 0.5f, 1});
      materials.push_back(m);
    }
    // A field of 25 x 80 objects under a camera that sees all of them.
    for (int i = 0; i < kObjects; ++i) {
      std::string name = "o";
      name += std::to_string(i);
      eng::SceneObject& o = s.createObject(name);
      // x runs from -12 to 12 and z from 0 to 79. The integer division comes before the cast, so
      // object 1999 is at x = 12, z = 79.
      o.placement().setPosition({static_cast<float>(i % 25) - 12, 0, static_cast<float>(i / 25)});
      o.placement().setEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
      o.placement().setLocalScale({0.6f, 0.6f, 0.6f});
      auto& r = o.addPart<eng::MeshRenderer>();
      r.mesh = meshes[i % 5];
      // The material changes once per five objects, after each mesh has had its turn. Objects 0 to
      // 4 are the five meshes in M0, 5 to 9 the same meshes in M1, and object 40 starts the
      // pattern again.
      r.materials = {materials[(i / 5) % 8]};
    }
    eng::SceneObject& cam = s.createObject("Camera");
    // Seen from a height of 75, a field of 60 degrees reaches 75 * tan(30) = 43 units either side
    // of z = 40, which takes in rows 0 to 79.
    cam.placement().setPosition({0, 75, 40});
    cam.placement().setEulerAngles({90, 0, 0});
    cam.addPart<eng::ViewCamera>().fieldOfView = 60;
    runtime->frame(1.0 / 60);
  }
};

void drawFrames(benchmark::State& state, bool instanced) {
  // Declared before the renderer and so destroyed after it: GL objects need their context to be
  // released.
  std::unique_ptr<eng::gl::GlWindow> window;
  try {
    window = std::make_unique<eng::gl::GlWindow>(eng::gl::GlWindow::Options{"bench", 540, 960, true, false, false});
  } catch (const std::exception& e) {
    std::string why = e.what();
    why += " (run under xvfb-run)";
    state.SkipWithError(why.c_str());
    return;
  }
  World w;
  eng::gl::Renderer renderer(w.runtime->log());
  renderer.setInstancing(instanced);
  const eng::gl::FrameTarget target{540, 960, {0, 0, 540, 960}};
  renderer.drawFrame(*w.runtime->scene(), target);  // shaders and buffers made
  renderer.finish();
  for (auto _ : state) {
    renderer.drawFrame(*w.runtime->scene(), target);
    renderer.finish();
  }
  const auto& st = renderer.stats();
  // The rate is 1 * iterations / seconds, so frames of 5 ms give 200.
  state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["draw_calls"] = st.drawCalls;
  state.counters["objects_drawn"] = static_cast<double>(st.objectsDrawn);
}

void BM_Draw2000ObjectsInstanced(benchmark::State& state) { drawFrames(state, true); }
void BM_Draw2000ObjectsOneDrawEach(benchmark::State& state) { drawFrames(state, false); }
// Wall time is what counts here, for the rate too: the CPU time of this thread would leave out
// time spent waiting for the GPU.
BENCHMARK(BM_Draw2000ObjectsInstanced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Draw2000ObjectsOneDrawEach)->Unit(benchmark::kMillisecond)->UseRealTime();

// The CPU side alone: gathering the 2,000 objects into batches.
void BM_BuildDrawList(benchmark::State& state) {
  World w;
  eng::Scene& s = *w.runtime->scene();
  auto& rs = *s.system<eng::RenderSystem>();
  eng::ViewCamera* cam = eng::mainCamera(s);
  eng::DrawListBuilder builder;
  // One list serves every iteration, so the loop times building into a list that has been used
  // before, as a game's frames would.
  eng::DrawList list;
  for (auto _ : state) {
    builder.build(s, rs, cam->lens(), cam->cullingMask, {}, list);
    benchmark::DoNotOptimize(list.batches.data());
  }
  state.counters["batches"] = static_cast<double>(list.batches.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
