#pragma once
// World: what the objects and scenes of core need of the program that runs them, and all they
// get of it: the handle table their Refs point through, the game clock, the debug log, the random
// numbers, the screen's size, the values the whole program shares, and the behaviour class of a
// C++ type (code that adds a behaviour by its type). Core includes nothing above itself; the
// Runtime (engine/runtime/Runtime.h) is the world of every scene it makes: it derives from World,
// which is made only that way.
//
// How behaviours keep their short ways to the program. clock(), random(), log(), world(),
// instantiate() and destroy() are core's and go to the scene and its world. prefs(), input(),
// loader() and runtime() (and Scene::runtime()) are the runtime's services: core declares them with
// their types only named, and engine/runtime/Runtime.cpp defines them, where the Runtime is known
// (a scene's world is its Runtime). So game code calls them as it always has; a file that uses
// what they return includes that service's header (engine/runtime/Runtime.h, engine/prefs/...),
// and core never does. The engine's folders below the runtime (content, the parts and their
// systems) cannot reach the Runtime at all: they use the world, and are handed what else they
// need (the registry, the catalogue, the input) when their scene systems are made.
#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/GameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"

namespace eng {

struct BehaviourClass;

class World {
 public:
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  HandleTable& handles() { return handles_; }
  GameClock& clock() { return clock_; }
  const GameClock& clock() const { return clock_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  // The screen in pixels. A window or a browser page may change its shape between frames (the
  // window resized, a phone turned, the browser's bars sliding): the front end sets it before the
  // frame, and everything that lays out or looks through a camera reads it anew each frame.
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 size) { screenSize_ = size; }
  // The screen's safe area, in pixels in from each edge: what a notch, rounded corners or a home
  // bar cover. Interfaces keep their buttons and text inside it (a canvas lays out in it).
  const Insets& safeArea() const { return safeArea_; }
  void setSafeArea(const Insets& insets) { safeArea_ = insets; }

  // A value of type T that the whole program shares across scene loads (made on first use, gone
  // with the world, so every runtime starts with fresh ones). Scenes share theirs through
  // Scene::shared.
  template <class T>
  T& shared() {
    std::shared_ptr<void>& slot = shared_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // The class registered first for this C++ type; null if it has none.
  virtual const BehaviourClass* classOf(std::type_index type) const = 0;

 protected:
  World(std::uint64_t seed, Vec2 screenSize) : screenSize_(screenSize), random_(seed) {}
  virtual ~World() = default;

 private:
  HandleTable handles_;  // first member: the last to go
  Vec2 screenSize_;
  Insets safeArea_;
  GameClock clock_;
  Log log_;
  Random random_;
  std::map<std::type_index, std::shared_ptr<void>> shared_;
};

}  // namespace eng
