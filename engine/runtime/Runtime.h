#pragma once
// Runtime: what lives for the whole program and the frame loop. It is the World of its scenes
// (the handle table, clock, log, random numbers, shared values: engine/core/World.h) and ties
// core to the rest: the input, the save, the registry, the scene loader (whose SceneHost it is)
// and the analytics sink. The frame:
//   1 input; 2 physics steps (fixedTicks, world step, contact and zone events);
//   3 begin then tick; 4 due callLater operations and routines; (scene systems' update:
//   agents, animation); 5 lateTicks; 6 removal of destroyed objects; 7 commit of the save;
//   8 scene switch. Drawing (9) is the window front end's, after frame() returns.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/analytics/Analytics.h"
#include "engine/content/SceneHost.h"
#include "engine/content/StringTable.h"
#include "engine/core/Notices.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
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

class Runtime : public World, public SceneHost {
 public:
  using SystemFactory = std::function<std::unique_ptr<SceneSystem>(Scene&)>;

  Runtime(Registry& registry, PrefStore& prefs, const Catalogue& catalogue, RuntimeConfig config = {});
  ~Runtime() override;
  // The runtime a scene's world is: every world is a runtime's.
  static Runtime& of(World& world) { return static_cast<Runtime&>(world); }
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Registry& registry() const { return *registry_; }
  PrefStore& prefs() const { return *prefs_; }
  // Shown over every scene; the runtime keeps the save's own up to date after each commit.
  Notices& notices() { return notices_; }
  const Notices& notices() const { return notices_; }
  static constexpr const char* kNotSavingNotice = "Progress is not being saved";
  // Shown from a failed scene load during play until a scene opens.
  static constexpr const char* kLoadFailedNotice = "The next scene could not be opened: its files are damaged";
  Input& input() { return input_; }
  // The texts a player reads, in the language chosen for the run (empty until one is: every text
  // then shows as it is). The interface shows its labels through it.
  StringTable& strings() { return strings_; }
  const StringTable& strings() const { return strings_; }
  SceneLoader& loader() { return *loader_; }
  Analytics& analytics() { return analytics_; }
  const RuntimeConfig& config() const { return config_; }
  World& world() override { return *this; }
  const BehaviourClass* classOf(std::type_index type) const override;

  // Scene systems every new scene gets, in this order.
  void addSystemFactory(SystemFactory f) { systemFactories_.push_back(std::move(f)); }
  std::unique_ptr<Scene> makeScene(std::string name) override;

  Scene* scene() const { return scene_.get(); }
  // Ends the current scene and starts this one (the loader calls it at the end of a frame).
  void switchTo(std::unique_ptr<Scene> next) override;
  // What the window front end does to make a loaded scene's drawing ready (SceneHost::warmUp):
  // a step a call, true once done. Without one (headless) a scene is ready as it is loaded.
  std::function<bool(Scene&)> sceneWarmUp;
  bool warmUp(Scene& next) override { return !sceneWarmUp || sceneWarmUp(next); }
  void loadFailed(const std::string& name) override;

  // Called in step 1 of each frame, after the clock moved on: the input sources of the front end
  // (scripted input, the bot, the recorder) queue this frame's events here.
  std::function<void(Runtime&)> inputPhase;

  // Runs one frame of realDt real seconds (steps 1 to 8).
  void frame(double realDt);

 private:
  void showSaveState();

  Registry* registry_;
  PrefStore* prefs_;
  RuntimeConfig config_;
  Notices notices_;
  Input input_;
  StringTable strings_;
  Analytics analytics_;
  std::vector<SystemFactory> systemFactories_;
  std::unique_ptr<SceneLoader> loader_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace eng
