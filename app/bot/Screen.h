#pragma once
// What the bot reads off the screen whatever the mode: the camera the game looks through, the
// buttons a finger could press now, and where a finger may lift without pressing one.
#include <optional>

#include "engine/math/Vec3.h"

namespace eng {
class Scene;
class SceneObject;
class UiSystem;
class ViewCamera;
}  // namespace eng

namespace app::bot {

// Whether a screen point lies at least `margin` pixels inside a screen of this size.
bool insideScreen(eng::Vec2 p, eng::Vec2 screen, float margin);

// The camera the game looks through: the one tagged MainCamera, even while it is switched off
// (the grab controller keeps turning the finger into rays through it), else the main camera.
const eng::ViewCamera* gameCamera(const eng::Scene& scene);

// Where a finger presses this object's button: it is active and interactable, not shrunk away,
// on the screen, and the topmost thing there. Nothing otherwise.
std::optional<eng::Vec2> pressablePoint(const eng::SceneObject& o, const eng::UiSystem& ui, eng::Vec2 screen);

// A point near `at` where the finger may lift without pressing anything (a release over a
// button presses it).
eng::Vec2 clearPoint(const eng::UiSystem* ui, eng::Vec2 at, eng::Vec2 screen);

}  // namespace app::bot
