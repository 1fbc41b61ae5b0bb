#pragma once
// Runtime: what lives for the whole program (clock, log, random numbers, input, the save,
// the registry, the scene loader, the analytics sink, the handle table) and the frame loop:
//   1 input; 2 physics steps (fixedTicks, world step, contact and zone events);
//   3 begin then tick; 4 due callLater operations and routines; (scene systems' update:
//   agents, animation); 5 lateTicks; 6 removal of destroyed objects; 7 commit of the save;
//   8 scene switch. Drawing (9) is the window front end's, after frame() returns.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/analytics/Analytics.h"
#include "engine/core/GameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Notices.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/math/Vec3.h"

namespace eng {

class PrefStore;
class Registry;
class SceneLoader;
class Catalogue;

struct RuntimeConfig {
  std::uint64_t seed = 1;
  // Headless runs pace asynchronous loads by frames, not by threads finishing, so that the
  // same options give the same run.
  bool deterministicLoads = true;
  Vec2 screenSize{1080, 1920};
  // Whether asynchronous loads may use worker threads. Without (a browser build with no thread
  // support), each stage runs on the main thread at the frame boundary where it is due.
  bool threadedLoads = true;
};

class Runtime {
 public:
  using SystemFactory = std::function<std::unique_ptr<SceneSystem>(Scene&)>;

  Runtime(Registry& registry, PrefStore& prefs, const Catalogue& catalogue, RuntimeConfig config = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Registry& registry() const { return *registry_; }
  PrefStore& prefs() const { return *prefs_; }
  GameClock& clock() { return clock_; }
  Log& log() { return log_; }
  // Shown over every scene; the runtime keeps the save's own up to date after each commit.
  Notices& notices() { return notices_; }
  const Notices& notices() const { return notices_; }
  static constexpr const char* kNotSavingNotice = "Progress is not being saved";
  Random& random() { return random_; }
  Input& input() { return input_; }
  SceneLoader& loader() { return *loader_; }
  Analytics& analytics() { return analytics_; }
  HandleTable& handles() { return handles_; }
  const RuntimeConfig& config() const { return config_; }
  Vec2 screenSize() const { return config_.screenSize; }

  // A value of type T that the whole program shares across scene loads (made on first use, gone
  // with the runtime, so every runtime starts with fresh ones). Scenes share theirs through
  // Scene::shared.
  template <class T>
  T& shared() {
    std::shared_ptr<void>& slot = shared_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // Scene systems every new scene gets, in this order.
  void addSystemFactory(SystemFactory f) { systemFactories_.push_back(std::move(f)); }
  std::unique_ptr<Scene> makeScene(std::string name);

  Scene* scene() const { return scene_.get(); }
  // Ends the current scene and starts this one (the loader calls it at the end of a frame).
  void switchTo(std::unique_ptr<Scene> next);

  // Called in step 1 of each frame, after the clock moved on: the input sources of the front end
  // (scripted input, the bot, the recorder) queue this frame's events here.
  std::function<void(Runtime&)> inputPhase;

  // Runs one frame of realDt real seconds (steps 1 to 8).
  void frame(double realDt);

 private:
  void showSaveState();

  HandleTable handles_;  // first member: the last to go
  Registry* registry_;
  PrefStore* prefs_;
  RuntimeConfig config_;
  GameClock clock_;
  Log log_;
  Notices notices_;
  Random random_;
  Input input_;
  Analytics analytics_;
  std::vector<SystemFactory> systemFactories_;
  std::map<std::type_index, std::shared_ptr<void>> shared_;
  std::unique_ptr<SceneLoader> loader_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace eng
