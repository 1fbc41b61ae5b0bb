/*
 * Sets up a runtime over a registry, a catalogue and a pref store, then gives it scenes, empty or
 * parsed from text. Tests look objects up by path and step time themselves, in frames of a chosen
 * length.
 */
#include "support/TestWorld.h"

#include <stdexcept>

#include "engine/EngineSetup.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"

namespace test {

TestWorld::TestWorld(Extra extra, eng::RuntimeConfig config, std::vector<std::string> roots) {
  eng::registerEngineParts(registry);
  // Calling an empty std::function would throw, so the default `extra` is skipped.
  if (extra) extra(registry);
  if (roots.empty()) roots.push_back(CD_TESTS_DIR);
  std::vector<std::filesystem::path> paths(roots.begin(), roots.end());
  catalogue = eng::Catalogue::scan(paths);
  prefs = std::make_unique<eng::PrefStore>("");
  runtime = std::make_unique<eng::Runtime>(registry, *prefs, catalogue, config);
  runtime->log().setEcho(false);
  eng::installSceneSystems(*runtime);
}

// The runtime goes first, while the registry and prefs it was built on still exist.
TestWorld::~TestWorld() { runtime.reset(); }

eng::Scene& TestWorld::emptyScene(const std::string& name) {
  runtime->switchTo(runtime->makeScene(name));
  return *runtime->scene();
}

eng::Scene& TestWorld::loadText(const std::string& text, const std::string& name) {
  auto parsed = eng::parseSceneText(catalogue, name, text);
  auto scene = runtime->loader().build(parsed);
  for (auto& s : scene->systems()) s->prepare();
  runtime->switchTo(std::move(scene));
  // The local pointer has been moved from, so the scene is read back from the runtime.
  return *runtime->scene();
}

eng::SceneObject& TestWorld::object(const std::string& path) const {
  eng::SceneObject* o = runtime->scene()->find(path);
  if (!o) throw std::runtime_error("no object at " + path);
  return *o;
}

void TestWorld::run(double seconds, double dt) {
  // The slack absorbs rounding: if 60 frames of 1/60 s sum to just under 1, no 61st runs.
  double end = runtime->clock().realTime() + seconds - 1e-9;
  while (runtime->clock().realTime() < end) runtime->frame(dt);
}

}  // namespace test
