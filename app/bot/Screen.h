#pragma once
// What the bot reads off the screen whatever the mode: the camera the game looks through, the
// buttons a finger could press now, and where a finger may lift without pressing one.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {
class Joystick;
class Scene;
class SceneObject;
class UiSystem;
class ViewCamera;
}  // namespace eng

namespace app::bot {

// Whether a screen point lies at least `margin` pixels inside a screen of this size.
bool insideScreen(eng::Vec2 p, eng::Vec2 screen, float margin);

// One look over the whole scene, once a frame: the camera the game looks through (the one
// tagged MainCamera, even while it is switched off, since the grab controller keeps turning the
// finger into rays through it; else the main camera) and the objects that carry one of the names
// asked for, in the scene's order.
struct Glance {
  const eng::ViewCamera* camera = nullptr;
  std::vector<eng::SceneObject*> named;
  void look(const eng::Scene& scene, std::span<const std::string_view> names);
};

// The camera alone, for a caller that looks at no buttons.
const eng::ViewCamera* gameCamera(const eng::Scene& scene);

// Where a finger presses this object's button: it is active and interactable, not shrunk away,
// on the screen, and the topmost thing there. Nothing otherwise.
std::optional<eng::Vec2> pressablePoint(const eng::SceneObject& o, const eng::UiSystem& ui, eng::Vec2 screen);

// The first of these buttons (in the order of `names`) among the glance's named objects that a
// finger can press now, and where.
struct PressableButton {
  std::string_view name;
  eng::Vec2 at;
};
std::optional<PressableButton> firstPressable(const Glance& glance, const eng::Scene& scene,
                                              std::span<const std::string_view> names, eng::Vec2 screen);

// Whether the camera has held still (place and view) for `frames` looks in a row, one look a frame.
class Stillness {
 public:
  explicit Stillness(int frames) : frames_(frames) {}
  bool look(const eng::ViewCamera& camera);
  void reset() { still_ = 0; }

 private:
  int frames_;
  int still_ = 0;
  eng::Vec3 at_{};
  eng::Vec3 forward_{};
};

// How far a pointer moves on the screen, in pixels, to push this stick fully (its radius, scaled
// with its canvas).
float stickTravel(const eng::Joystick& stick, eng::Vec2 screen);

// A point near `at` where the finger may lift without pressing anything (a release over a
// button presses it).
eng::Vec2 clearPoint(const eng::UiSystem* ui, eng::Vec2 at, eng::Vec2 screen);

}  // namespace app::bot
