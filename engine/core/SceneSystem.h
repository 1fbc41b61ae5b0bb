#pragma once
// A SceneSystem is an engine service with per-scene state (the physics world, the navigation
// mesh and its crowd, animation stepping, UI layout). Each scene gets its own set, made by the
// factories the runtime holds, and the frame loop calls them at fixed points.

namespace eng {

class Scene;
class SceneObject;

class SceneSystem {
 public:
  explicit SceneSystem(Scene& scene) : scene_(&scene) {}
  virtual ~SceneSystem() = default;
  SceneSystem(const SceneSystem&) = delete;
  SceneSystem& operator=(const SceneSystem&) = delete;

  Scene& scene() const { return *scene_; }

  // Once, after the scene's objects were created and before it runs. May run off the main
  // thread during an asynchronous load, while nothing else touches the new scene.
  virtual void prepare() {}
  // Once when the scene starts running.
  virtual void sceneStarted() {}
  // At the start of each frame, once this frame's input is in place (UI layout, button presses).
  virtual void beginFrame() {}
  // Each physics step, after the fixedTicks: step the world and dispatch its events.
  virtual void fixedStep(float dt) {}
  // Once per frame after the ticks, callLater operations and routines, before the lateTicks.
  virtual void update(float dt) {}
  // An object is about to be removed from the scene.
  virtual void objectRemoved(SceneObject&) {}

 private:
  Scene* scene_;
};

}  // namespace eng
