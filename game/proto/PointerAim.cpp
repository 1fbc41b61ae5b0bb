/*
 * Turns the pointer's place on the screen into yaw and pitch offsets, smoothed from tick to tick
 * through the stored speeds. begin must record the starting angles and pointer first.
 */
#include "game/proto/PointerAim.h"

#include <algorithm>

#include "engine/core/GameClock.h"
#include "engine/core/Placement.h"
#include "engine/input/Input.h"
#include "engine/math/Smooth.h"
#include "engine/runtime/Runtime.h"

namespace game {

void PointerAim::reflect(eng::ClassBuilder<PointerAim>& c) {
  ENG_FIELD(c, yawRange).hint("degrees it turns to a side with the pointer at that edge");
  ENG_FIELD(c, pitchRange).hint("degrees it turns up or down with the pointer at the top or bottom");
  ENG_FIELD(c, smoothness).hint("seconds it takes to turn");
}

void PointerAim::begin() {
  ahead_ = placement().localEulerAngles();
  pointerAtBegin_ = input().mousePosition();
}

void PointerAim::tick() {
  const eng::Vec2 screen = runtime().screenSize();
  const eng::Vec2 m = input().mousePosition();
  // Once set, the flag stays set, so returning to the starting point still steers.
  pointerMoved_ = pointerMoved_ || m.x != pointerAtBegin_.x || m.y != pointerAtBegin_.y;
  if (!pointerMoved_) return;
  // -1 .. 1 from the centre of the screen.
  const float across = std::clamp(m.x / screen.x * 2 - 1, -1.0f, 1.0f);
  // At three quarters of the height this gives 0.5, so the default range aims for a pitch of -15
  // degrees.
  const float up = std::clamp(m.y / screen.y * 2 - 1, -1.0f, 1.0f);
  const float dt = clock().deltaTime();
  yaw_ = eng::smoothDamp(yaw_, across * yawRange, yawSpeed_, smoothness, dt);
  pitch_ = eng::smoothDamp(pitch_, -up * pitchRange, pitchSpeed_, smoothness, dt);
  // Offsets are added to the starting angles, so they don't pile up over ticks.
  placement().setLocalEulerAngles({ahead_.x + pitch_, ahead_.y + yaw_, ahead_.z});
}

}  // namespace game
