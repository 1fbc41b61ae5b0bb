#pragma once
// SceneLoader: opens scenes of the catalogue by name, at once (the switch happens at the end of
// the frame) or asynchronously behind a progress value. A name that is not in the catalogue,
// the empty name included, logs a warning and changes nothing. A content error in a scene
// loaded during play is logged and the current scene stays.
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/SceneBuilder.h"
#include "engine/content/SceneHost.h"

namespace eng {

class Registry;
class Scene;

// An asynchronous load. Stages: the files are read and parsed off the main thread (progress
// 0.3), the objects are created on the main thread (0.6), the scene systems prepare off the main
// thread (navigation mesh) and, in a window, the scene's drawing is made ready a step a frame
// (SceneHost::warmUp: shaders, meshes) (0.9). Without worker threads the off-thread stages run on
// the main thread, one a frame, at the frame boundary. While activation is forbidden the progress
// stays at 0.9; once allowed the scene switches at the end of that frame and the load is done (1).
class AsyncLoad {
 public:
  const std::string& sceneName() const { return name_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneLoader;
  enum class Stage { Parsing, Creating, Preparing, Warming, Ready, Finished };
  std::string name_;
  Stage stage_ = Stage::Parsing;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  std::future<ParsedScene> parsing_;
  std::future<void> preparing_;
  std::optional<ParsedScene> parsed_;
  std::unique_ptr<Scene> scene_;
};

class SceneLoader {
 public:
  struct Options {
    // Whether asynchronous loads may use worker threads. Without, each stage runs on the main
    // thread at the frame boundary where it is due.
    bool threaded = true;
    // Loads paced by frames, not by threads finishing, so that the same options give the same run.
    bool deterministic = true;
  };

  SceneLoader(SceneHost& host, Registry& registry, const Catalogue& catalogue, Options options);
  ~SceneLoader();

  const Catalogue& catalogue() const { return *catalogue_; }
  bool hasScene(std::string_view name) const { return catalogue_->scene(name) != nullptr; }

  // Switches to the scene at the end of this frame; false (and a warning) for an unknown name.
  bool loadScene(std::string_view name);
  // Starts an asynchronous load; null (and a warning) for an unknown name.
  std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
  // Builds and starts a scene now (start-up, tests). Throws ContentError.
  void loadNow(std::string_view name);
  // Builds a scene without starting it. Throws ContentError.
  std::unique_ptr<Scene> build(const ParsedScene& parsed);
  // Prepares a built scene's systems and warms its drawing up (all of it at once), then switches to it.
  void prepareAndSwitch(std::unique_ptr<Scene> scene);

  // Step 8 of the frame: moves loads on and switches scene when one is due.
  void endOfFrame();
  std::size_t loadsInFlight() const { return loads_.size(); }

 private:
  bool known(std::string_view name, const char* how);
  void advance(AsyncLoad& load);
  void cancelAll();
  // Worker threads for the stages off the main thread, or deferred work when the runtime has none.
  std::launch stagePolicy() const;

  SceneHost* host_;
  Registry* registry_;
  const Catalogue* catalogue_;
  Options options_;
  ContentFiles files_;  // what earlier loads read, for the next ones
  std::optional<std::string> immediate_;
  std::vector<std::shared_ptr<AsyncLoad>> loads_;
};

}  // namespace eng
