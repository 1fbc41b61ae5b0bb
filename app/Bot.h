#pragma once
// The autoplay bot (--autoplay): it plays the battle through input alone, as a player would. It
// reads the scene (object positions, the camera, the interface's rects) and queues pointer events:
// it taps the buttons that start play or close a panel, puts the pointer down on a throwable
// lying in view, carries it over a few frames until it hangs above the walker nearest the castle
// (ahead of it by the walker's speed times the fall), and lets go. It calls no behaviour.
//
// Carrying: the grab controller puts a carried thing at the camera's screen point (pointer x,
// twice the pointer y) at a depth of 1.5 times the camera's height; the bot inverts that to find
// the pointer for a spot on the field.
//
// Its choices are drawn from the run's seed, so a headless run is the same every time. Every
// release of a grabbed thing is logged as "bot: throw N".
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vec3.h"

namespace eng {
class Runtime;
class Scene;
class SceneObject;
class ViewCamera;
}  // namespace eng

namespace app {

class Bot {
 public:
  explicit Bot(std::uint64_t seed);
  // Queues this frame's input (step 1 of the frame, before scripted input).
  void feed(eng::Runtime& rt);
  int throws() const { return throws_; }

  // The pointer (screen pixels) that carries a thing to the field point `at` with this camera:
  // the inverse of the grab controller's carry. Nothing when the camera looks along the ground.
  static std::optional<eng::Vec2> pointerFor(const eng::ViewCamera& camera, eng::Vec3 at);

 private:
  enum class Phase { Idle, TapDown, Carry, Rest };

  void reset();
  bool tapPanelButton(eng::Runtime& rt, eng::Scene& scene);
  bool startThrow(eng::Runtime& rt, eng::Scene& scene, const eng::ViewCamera& camera);
  void carry(eng::Runtime& rt, eng::Scene& scene, const eng::ViewCamera& camera);
  void pointer(eng::Runtime& rt, eng::InputEvent::Kind kind, eng::Vec2 pixels);
  bool cameraSettled(const eng::ViewCamera& camera);
  float uniform(float a, float b);

  std::mt19937_64 rng_;
  const eng::Scene* scene_ = nullptr;
  std::string sceneName_;
  Phase phase_ = Phase::Idle;
  bool down_ = false;
  int frames_ = 0;       // frames in the current phase
  int restFrames_ = 0;   // how long the current rest lasts
  int settled_ = 0;      // frames the camera has held still
  eng::Vec3 cameraAt_{};
  eng::Vec3 cameraLook_{};
  eng::Ref<eng::SceneObject> carried_;
  eng::Ref<eng::SceneObject> target_;
  float restY_ = 0;       // the carried thing's height before the grab
  bool lifted_ = false;   // the grab took it up
  eng::Vec2 from_{};      // where the pointer went down
  eng::Vec2 to_{};        // where it carries to
  eng::Vec3 aim_{};       // the field point the thing should fall on
  int throws_ = 0;
  std::uint64_t frame_ = 0;  // frames fed so far
  struct Recent {
    eng::Ref<eng::SceneObject> walker;
    std::uint64_t frame;  // when it was thrown at
  };
  std::vector<Recent> recent_;
};

}  // namespace app
