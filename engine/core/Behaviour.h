#pragma once
// Behaviour: the base of every game behaviour. Public fields are scene data (listed in the
// reflection registry), operations are callable by name (callLater, buttons, animation events),
// and the hooks below are called by the frame loop while the object is active in the hierarchy.
#include <any>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/StepRoutine.h"
#include "engine/math/Quat.h"

namespace eng {

class SceneObject;
class Placement;
class Scene;
class World;
class Runtime;
class Collider;
class Gui;
class RenderImage;
class PrefStore;
class GameClock;
class Input;
class Random;
class SceneLoader;

class Behaviour : public Object {
 public:
  Behaviour() = default;
  ~Behaviour() override;

  SceneObject& object() const { return *owner_; }
  Placement& placement() const;
  Scene& scene() const;
  // The program it runs in (engine/core/World.h), and the Runtime that is (defined in
  // engine/runtime, which whoever calls it includes).
  World& world() const;
  Runtime& runtime() const;
  // Its entry in the reflection registry (class name, fields, operations); null when unregistered.
  const BehaviourClass* behaviourClass() const { return class_; }
  std::string className() const;
  // The configuration row its class was registered with under this name (one C++ class serving
  // several names, each with its own row); throws std::logic_error if it has none of type T.
  template <class T>
  const T& config() const {
    if (const T* row = std::any_cast<T>(classConfig())) return *row;
    throw std::logic_error(className() + " has no configuration row of the type asked for");
  }
  // Whether its class overrides one of the hooks (HookBits).
  bool overrides(unsigned hook) const { return (hooks_ & hook) != 0; }

  // Hooks. `created` once when the object is first active in the hierarchy; `enabled` and
  // `disabled` whenever it becomes active or inactive; `begin` once just before the first tick.
  virtual void created() {}
  virtual void enabled() {}
  virtual void disabled() {}
  virtual void begin() {}
  virtual void tick() {}
  virtual void fixedTick() {}
  virtual void lateTick() {}
  virtual void contactEnter(Collider& other) {}
  virtual void contactExit(Collider& other) {}
  virtual void zoneEnter(Collider& other) {}
  virtual void zoneStay(Collider& other) {}
  virtual void zoneExit(Collider& other) {}
  virtual void drawGui(Gui& gui) {}
  virtual void postRender(RenderImage& source, RenderImage& destination) {}
  // The object is being removed (destroyed, or its scene ended).
  virtual void destroyed() {}

  // Schedules the registered operation `op` of this behaviour after `seconds` of scaled game time.
  void callLater(std::string_view op, float seconds);
  // Calls a registered operation at once by name (animation events, another subsystem's
  // behaviours, tests); false if it has no such operation taking nothing (or an object).
  bool callOperation(std::string_view op);
  bool callOperation(std::string_view op, SceneObject* argument);
  // Runs the routine's first step now and the next ones once per frame after the ticks.
  void startRoutine(StepRoutine routine);

  // Services of the program, for brevity in behaviours. prefs(), input() and loader() are the
  // runtime's (defined in engine/runtime); clock(), random() and log() the world's.
  PrefStore& prefs() const;
  GameClock& clock() const;
  Input& input() const;
  Random& random() const;
  SceneLoader& loader() const;
  void log(std::string_view text) const;
  SceneObject& instantiate(const SceneObject& original) const;
  SceneObject& instantiate(const SceneObject& original, Vec3 position, Quat rotation = Quat::identity()) const;
  void destroy(SceneObject& target) const;

  // Whether `created` has run (the scene and the systems that deliver hooks ask).
  bool wasCreated() const { return wasCreated_; }

 private:
  friend class Scene;
  friend class SceneObject;
  const std::any* classConfig() const;

  // The scene's bookkeeping.
  SceneObject* owner_ = nullptr;
  const BehaviourClass* class_ = nullptr;
  unsigned hooks_ = kAllHooks;
  bool wasCreated_ = false;
  bool hasBegun_ = false;
  std::size_t sceneSlot_ = 0;  // position in the scene's list of behaviours
};

}  // namespace eng
