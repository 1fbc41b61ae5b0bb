/*
 * Takes scene loads from request to switch. A request only records a name or starts a parse;
 * endOfFrame then runs an immediate request whole through build and prepareAndSwitch, or moves
 * each asynchronous load on with advance. Both ways of switching call cancelAll first, so loads
 * still in flight end with the scene they were asked for in. Parses share files_, which lets later
 * ones reuse what was read.
 */
#include "engine/content/SceneLoader.h"

#include <chrono>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace eng {

SceneLoader::SceneLoader(SceneHost& host, Registry& registry, const Catalogue& catalogue, Options options)
    : host_(&host), registry_(&registry), catalogue_(&catalogue), options_(options) {}

SceneLoader::~SceneLoader() { cancelAll(); }

bool SceneLoader::known(std::string_view name, const char* how) {
  if (catalogue_->scene(name)) return true;
  host_->world().log().warning(std::string(how) + ": there is no scene named \"" + std::string(name) + "\"; nothing changes");
  return false;
}

bool SceneLoader::loadScene(std::string_view name) {
  if (!known(name, "load scene")) return false;
  // A second request before the frame ends replaces the first.
  immediate_ = std::string(name);
  return true;
}

std::shared_ptr<AsyncLoad> SceneLoader::loadSceneAsync(std::string_view name) {
  if (!known(name, "load scene asynchronously")) return nullptr;
  auto load = std::make_shared<AsyncLoad>();
  load->name_ = std::string(name);
  const Catalogue* cat = catalogue_;
  ContentFiles* files = &files_;
  std::string n(name);
  // The task holds plain pointers to the catalogue and files_, so cancelAll, which the destructor
  // calls, has to wait for it.
  load->parsing_ = std::async(stagePolicy(), [cat, files, n] { return parseScene(*cat, n, files); });
  loads_.push_back(load);
  return load;
}

std::unique_ptr<Scene> SceneLoader::build(const ParsedScene& parsed) {
  auto scene = host_->makeScene(parsed.name);
  buildScene(*scene, parsed, *registry_, *catalogue_);
  return scene;
}

void SceneLoader::prepareAndSwitch(std::unique_ptr<Scene> scene) {
  for (auto& s : scene->systems()) s->prepare();
  while (!host_->warmUp(*scene)) {
  }
  // Comes after the preparing and warming, so that an exception from either leaves the loads in
  // flight as they were.
  cancelAll();
  host_->switchTo(std::move(scene));
}

void SceneLoader::loadNow(std::string_view name) {
  ParsedScene parsed = parseScene(*catalogue_, std::string(name), &files_);
  prepareAndSwitch(build(parsed));
}

std::launch SceneLoader::stagePolicy() const {
  return options_.threaded ? std::launch::async : std::launch::deferred;
}

namespace {
// Whether a stage's work is done; a deferred stage (no worker threads) is done here and now.
template <class T>
bool ready(std::future<T>& f, bool wait) {
  // A zero wait only asks for the status and does not start a deferred task; the f.wait() below
  // runs it on this thread. An exception it throws stays in the future until get().
  const auto status = f.wait_for(std::chrono::seconds(0));
  if (wait || status == std::future_status::deferred) {
    f.wait();
    return true;
  }
  return status == std::future_status::ready;
}
}  // namespace

// Does one stage a call, except that Preparing can run on into Warming. With deterministic set and
// nothing to warm up, three calls give progress 0.3, 0.6 and 0.9, and the next endOfFrame switches
// if activation is allowed. get() rethrows what a task threw, so errors from the tasks and from
// build end in the same catch.
void SceneLoader::advance(AsyncLoad& load) {
  const bool wait = options_.deterministic;
  try {
    switch (load.stage_) {
      case AsyncLoad::Stage::Parsing:
        if (!ready(load.parsing_, wait)) return;
        load.parsed_ = load.parsing_.get();
        load.stage_ = AsyncLoad::Stage::Creating;
        load.progress_ = 0.3f;
        return;
      case AsyncLoad::Stage::Creating: {
        load.scene_ = build(*load.parsed_);
        load.parsed_.reset();
        Scene* scene = load.scene_.get();
        load.preparing_ = std::async(stagePolicy(), [scene] {
          for (auto& s : scene->systems()) s->prepare();
        });
        load.stage_ = AsyncLoad::Stage::Preparing;
        load.progress_ = 0.6f;
        return;
      }
      case AsyncLoad::Stage::Preparing:
        if (!ready(load.preparing_, wait)) return;
        load.preparing_.get();
        load.stage_ = AsyncLoad::Stage::Warming;
        [[fallthrough]];  // a host with nothing to warm up is ready in the same frame
      case AsyncLoad::Stage::Warming:
        if (!host_->warmUp(*load.scene_)) return;
        load.stage_ = AsyncLoad::Stage::Ready;
        load.progress_ = 0.9f;
        return;
      case AsyncLoad::Stage::Ready:
      case AsyncLoad::Stage::Finished: return;
    }
  } catch (const std::exception& e) {
    host_->world().log().error("loading scene \"" + load.name_ + "\" failed: " + e.what());
    host_->loadFailed(load.name_);
    load.scene_.reset();
    load.failed_ = true;
    load.done_ = true;
    load.stage_ = AsyncLoad::Stage::Finished;
  }
}

void SceneLoader::cancelAll() {
  for (auto& l : loads_) {
    // A running prepare task uses a plain pointer to scene_, so the wait must come before the
    // reset. wait() does not rethrow, so an error in a cancelled stage goes unlogged. A future
    // already read by get() is no longer valid, hence the checks.
    if (l->parsing_.valid()) l->parsing_.wait();
    if (l->preparing_.valid()) l->preparing_.wait();
    l->scene_.reset();
    // Callers may still hold the AsyncLoad, so it has to show that it ended.
    l->failed_ = true;
    l->done_ = true;
    l->stage_ = AsyncLoad::Stage::Finished;
  }
  loads_.clear();
}

void SceneLoader::endOfFrame() {
  // An immediate load wins over loads in flight.
  if (immediate_) {
    // Taken out before the attempt, so that a scene that fails is not tried again every frame.
    std::string name = std::move(*immediate_);
    immediate_.reset();
    try {
      ParsedScene parsed = parseScene(*catalogue_, name, &files_);
      prepareAndSwitch(build(parsed));
    } catch (const std::exception& e) {
      host_->world().log().error("loading scene \"" + name + "\" failed: " + e.what());
      host_->loadFailed(name);
    }
    return;
  }
  for (std::size_t i = 0; i < loads_.size(); ++i) {
    // This copy keeps the load alive after the erase below.
    auto load = loads_[i];
    // Tested before advance, so a load that becomes Ready in this pass switches in a later call at
    // the earliest.
    if (load->stage_ == AsyncLoad::Stage::Ready && load->allowSceneActivation) {
      std::unique_ptr<Scene> next = std::move(load->scene_);
      load->progress_ = 1.0f;
      load->done_ = true;
      load->stage_ = AsyncLoad::Stage::Finished;
      // Removed first, or cancelAll would mark this load as failed.
      loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
      cancelAll();  // the other loads belonged to the scene that ends now
      host_->switchTo(std::move(next));
      return;
    }
    advance(*load);
  }
  // Reached only when no scene was switched; the loads done by now are those that failed in
  // advance.
  std::erase_if(loads_, [](const std::shared_ptr<AsyncLoad>& l) { return l->done_; });
}

}  // namespace eng
