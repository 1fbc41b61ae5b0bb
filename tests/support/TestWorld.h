#pragma once
// A small world for tests: registry, in-memory save, runtime with the engine's scene systems,
// and helpers to build a scene from JSON text and run frames.
#include <functional>
#include <memory>
#include <string>

#include "engine/content/Catalogue.h"
#include "engine/content/Registry.h"
#include "engine/prefs/PrefStore.h"
#include "engine/runtime/Runtime.h"

namespace test {

struct TestWorld {
  using Extra = std::function<void(eng::Registry&)>;

  // `extra` registers the behaviours the test uses; `roots` are content folders for the catalogue
  // (by default the engine's test data).
  explicit TestWorld(Extra extra = {}, eng::RuntimeConfig config = {}, std::vector<std::string> roots = {});
  ~TestWorld();

  eng::Registry registry;
  eng::Catalogue catalogue;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<eng::Runtime> runtime;

  // An empty running scene.
  eng::Scene& emptyScene(const std::string& name = "Test");
  // Builds a scene from JSON text (prefabs from the catalogue) and starts it. Throws ContentError.
  eng::Scene& loadText(const std::string& text, const std::string& name = "Test");
  eng::Scene& scene() const { return *runtime->scene(); }
  eng::SceneObject& object(const std::string& path) const;

  void frame(double dt = 1.0 / 60.0) { runtime->frame(dt); }
  void frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) runtime->frame(dt);
  }
  // Runs frames until `seconds` of real time have passed.
  void run(double seconds, double dt = 1.0 / 60.0);
  eng::Log& log() const { return runtime->log(); }
};

}  // namespace test
