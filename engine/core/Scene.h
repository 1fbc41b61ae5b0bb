#pragma once
// Scene: owns its objects, their behaviours and the scene systems, and runs the phases of a frame
// that the Runtime calls in order. Hooks are dispatched here: a hook that throws is logged once
// (MissingReference names the field) and the frame goes on.
#include <cstdint>
#include <memory>
#include <optional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectLimit.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/StepRoutine.h"

namespace eng {

class World;
class Runtime;

class Scene {
 public:
  Scene(World& world, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The program it runs in: its clock, log, random numbers, handle table (engine/core/World.h).
  World& world() const { return *world_; }
  // The Runtime that world is (defined in engine/runtime, which whoever calls it includes).
  Runtime& runtime() const;
  const std::string& name() const { return name_; }
  // The file the scene was read from (for messages about its data); the name for a scene made
  // in code.
  const std::string& sourceFile() const { return sourceFile_.empty() ? name_ : sourceFile_; }
  void setSourceFile(std::string file) { sourceFile_ = std::move(file); }
  // Hooks fire only in a running scene; a scene being loaded is built silently.
  bool running() const { return running_; }
  // True while the scene itself is being torn down (a scene switch, the end of the program):
  // `destroyed` hooks then know their object goes with the whole scene, not by play.
  bool ending() const { return ending_; }

  // Objects.
  SceneObject& createObject(std::string name, Placement* parent = nullptr);
  // A deep copy of `original` (a template or a live object) named "<name>(Clone)", its references
  // into itself remapped. With no position the original's world position and rotation are kept.
  // In a running scene, a copy that would take it past kMaxLiveObjects throws ObjectLimitReached
  // (so does createObject).
  SceneObject& instantiate(const SceneObject& original, std::optional<Vec3> position = std::nullopt,
                           std::optional<Quat> rotation = std::nullopt, Placement* parent = nullptr);
  // Marks the object and its descendants; they are removed at the end of the update phase.
  void destroy(SceneObject& object);

  const std::vector<SceneObject*>& roots() const { return roots_; }
  // An object by its "/"-separated path from the roots; inactive objects are found too.
  SceneObject* find(std::string_view path) const;
  // The first object with this name anywhere in the scene (not templates).
  SceneObject* findByName(std::string_view name) const;
  // Live objects, templates excluded.
  std::size_t objectCount() const;
  template <class F>
  void forEachObject(F&& f) const {
    for (auto& o : objects_)
      if (!o->isTemplate()) f(*o);
  }
  // Every object, templates (loaded prefabs) and inactive ones too: what the scene may show.
  template <class F>
  void forEachObjectAndTemplate(F&& f) const {
    for (auto& o : objects_) f(*o);
  }
  // Template objects (loaded prefabs), by prefab name.
  SceneObject* templateNamed(std::string_view prefab) const;
  SceneObject& createTemplate(std::string prefab);

  // The scene file's "settings" (gravity, light, navigation...), which the scene systems read
  // (engine/content/SceneSettings.h); null for a scene without any.
  const nlohmann::json* settings() const { return settings_.get(); }
  void setSettings(std::shared_ptr<const nlohmann::json> settings) { settings_ = std::move(settings); }

  // Systems.
  void addSystem(std::unique_ptr<SceneSystem> system) { systems_.push_back(std::move(system)); }
  template <class S>
  S* system() const {
    for (auto& s : systems_)
      if (auto* p = dynamic_cast<S*>(s.get())) return p;
    return nullptr;
  }
  const std::vector<std::unique_ptr<SceneSystem>>& systems() const { return systems_; }

  // A value of type T that everything in this scene shares (say, what all instances of a
  // behaviour class have in common), made on first use and dropped with the scene.
  template <class T>
  T& shared() {
    std::shared_ptr<void>& slot = shared_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // callLater and routines.
  void schedule(Behaviour& target, const OperationInfo& op, float delaySeconds);
  void addRoutine(Behaviour& owner, StepRoutine routine);
  void stopRoutines(Behaviour& owner);
  std::size_t pendingCalls() const { return calls_.size(); }

  // Runs f as hook `hook` of b: exceptions become one logged error each, and the frame goes on.
  template <class F>
  void dispatch(Behaviour& b, const char* hook, F&& f) {
    try {
      f();
    } catch (const ObjectLimitReached& e) {
      reportObjectLimit(b, hook, e.what());
    } catch (const MissingReference& e) {
      reportHookError(b, hook, e.field(), e.what());
    } catch (const std::exception& e) {
      reportHookError(b, hook, {}, e.what());
    }
  }
  // Calls a registered operation of a behaviour (buttons, animation events).
  void callOperation(Behaviour& b, const OperationInfo& op, const OpArg& arg);

  // Frame phases, in the order the Runtime calls them.
  void start();                   // the scene begins to run
  void runPendingBegins();        // `begin` of behaviours that have not begun
  void runFixedStep(float dt);    // fixedTicks, then each system's step
  void runTicks();
  void runDueCalls();             // due callLater operations, then routines
  void runSystemsUpdate(float dt);
  void runLateTicks();
  void removeDestroyed();         // end of the update phase

  // Internal bookkeeping called by SceneObject, Placement and Behaviour.
  void rootsChanged(SceneObject& object);
  std::size_t rootIndex(const SceneObject& object) const;
  void behaviourAdded(Behaviour& b);
  void objectActivated(SceneObject& object, bool active);
  // Objects whose activity changed and still have to hear it, as a stack: a change made while
  // others are told (from a hook) pushes its objects above theirs and takes them off again.
  std::vector<Ref<SceneObject>>& activationStack() { return activationStack_; }

 private:
  struct PendingCall {
    double due;
    std::uint64_t seq;
    Ref<Behaviour> target;
    const OperationInfo* op;
  };
  struct Later {
    bool operator()(const PendingCall& a, const PendingCall& b) const {
      return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
  };
  struct RoutineEntry {
    Ref<Behaviour> owner;
    StepRoutine routine;
    std::uint64_t startedFrame;
  };

  void reportHookError(Behaviour& b, const char* hook, const std::string& field, const std::string& what);
  // Once per scene run, whichever of the many objects asking for more met the limit first.
  void reportObjectLimit(Behaviour& b, const char* hook, const std::string& what);
  // Throws ObjectLimitReached if `more` objects would take a running scene past the limit.
  void checkRoomFor(std::size_t more, const std::string& what) const;
  void removeObject(SceneObject& object, std::set<SceneObject*>& gone);
  void compactBehaviours();

  World* world_;
  std::string name_;
  std::string sourceFile_;
  bool running_ = false;
  bool ending_ = false;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::map<std::string, SceneObject*, std::less<>> templates_;
  std::shared_ptr<const nlohmann::json> settings_;
  std::vector<Behaviour*> behaviours_;     // creation order; null where removed
  std::vector<Ref<Behaviour>> pendingBegin_;
  std::vector<SceneObject*> pendingRemoval_;
  std::priority_queue<PendingCall, std::vector<PendingCall>, Later> calls_;
  std::uint64_t nextSeq_ = 0;
  std::vector<RoutineEntry> routines_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::set<std::string> reportedErrors_;
  bool objectLimitTold_ = false;
  bool behavioursDirty_ = false;
  std::map<std::type_index, std::shared_ptr<void>> shared_;
  std::vector<Ref<SceneObject>> activationStack_;
};

}  // namespace eng
