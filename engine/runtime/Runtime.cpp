#include "engine/runtime/Runtime.h"

#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/prefs/PrefStore.h"

namespace eng {

Runtime::Runtime(Registry& registry, PrefStore& prefs, const Catalogue& catalogue, RuntimeConfig config)
    : World(config.seed, config.screenSize),
      registry_(&registry),
      prefs_(&prefs),
      config_(config),
      loader_(std::make_unique<SceneLoader>(*this, registry, catalogue,
                                            SceneLoader::Options{config.threadedLoads, config.deterministicLoads})) {}

Runtime::~Runtime() {
  scene_.reset();
  loader_.reset();
  prefs_->commit();
}

const BehaviourClass* Runtime::classOf(std::type_index type) const { return registry_->find(type); }

std::unique_ptr<Scene> Runtime::makeScene(std::string name) {
  auto s = std::make_unique<Scene>(*this, std::move(name));
  for (auto& f : systemFactories_)
    if (auto sys = f(*s)) s->addSystem(std::move(sys));
  return s;
}

void Runtime::switchTo(std::unique_ptr<Scene> next) {
  scene_.reset();
  scene_ = std::move(next);
  if (!scene_) return;
  clock().sceneStarted();
  log().setContext(clock().frameCount(), clock().realTime(), scene_->name());
  log().event("scene-loaded", {{"scene", scene_->name()}});
  if (notices_.hide("load")) log().event("notice", {{"text", kLoadFailedNotice}, {"shown", false}});
  scene_->start();
}

void Runtime::frame(double realDt) {
  const int steps = clock().beginFrame(realDt);
  Scene* s = scene_.get();
  log().setContext(clock().frameCount(), clock().realTime(), s ? s->name() : std::string());

  // 1. Input.
  if (inputPhase) inputPhase(*this);
  input_.applyQueued(screenSize());
  if (s)
    for (auto& sys : s->systems()) sys->beginFrame();

  if (s) {
    // 2. Physics steps.
    s->runPendingBegins();
    for (int i = 0; i < steps; ++i) s->runFixedStep(GameClock::kFixedDeltaTime);
    // 3. begin, then tick.
    s->runPendingBegins();
    s->runTicks();
    // 4. Due operations and routines; then the systems that move things each frame.
    s->runDueCalls();
    s->runSystemsUpdate(clock().deltaTime());
    // 5. lateTick.
    s->runLateTicks();
    // 6. Removal of destroyed objects.
    s->removeDestroyed();
  }
  // 7. The save.
  prefs_->commit();
  showSaveState();
  // 8. Scene switch.
  loader_->endOfFrame();
}

void Runtime::loadFailed(const std::string&) {
  // Not at start-up (no scene yet: the program exits with the content error).
  if (scene_ && notices_.show("load", kLoadFailedNotice))
    log().event("notice", {{"text", kLoadFailedNotice}, {"shown", true}});
}

void Runtime::showSaveState() {
  const bool up = !prefs_->saving();
  if (up ? notices_.show("save", kNotSavingNotice) : notices_.hide("save"))
    log().event("notice", {{"text", kNotSavingNotice}, {"shown", up}});
}

// What core's types reach of the runtime: declared in core with their types only named, defined
// here, where the Runtime is known (engine/core/World.h says why).
Runtime& Scene::runtime() const { return Runtime::of(world()); }
Runtime& Behaviour::runtime() const { return scene().runtime(); }
PrefStore& Behaviour::prefs() const { return runtime().prefs(); }
Input& Behaviour::input() const { return runtime().input(); }
SceneLoader& Behaviour::loader() const { return runtime().loader(); }

}  // namespace eng
