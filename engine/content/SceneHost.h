#pragma once
// SceneHost: what a SceneLoader needs of the program whose scenes it loads (the Runtime is one):
// a new scene with the program's scene systems, its drawing made ready before it shows, and the
// switch to a loaded scene at the end of a frame. The loader knows nothing else of the program;
// its log is the scenes' world's.
#include <memory>
#include <string>

namespace eng {

class Scene;
class World;

class SceneHost {
 public:
  virtual World& world() = 0;
  // A new, empty scene with every scene system the program installs.
  virtual std::unique_ptr<Scene> makeScene(std::string name) = 0;
  // Makes ready what drawing a loaded scene will need (shaders built and tried, meshes on the
  // GPU), a step at a time, while the scene before it still shows: true once nothing is left.
  // The loader calls it at frame boundaries until it says so; a host that draws nothing has
  // nothing to do.
  virtual bool warmUp(Scene& next) = 0;
  // Ends the current scene and starts this one.
  virtual void switchTo(std::unique_ptr<Scene> next) = 0;
  // A scene asked for during play could not be made (its content is broken; the error is
  // logged): the player is told, the current scene stays.
  virtual void loadFailed(const std::string& name) = 0;

 protected:
  ~SceneHost() = default;
};

}  // namespace eng
