/*
 * Moves an object along a closed loop of points by spending a distance, speed times the frame's
 * time, on each tick. next_ keeps the point it heads for between frames, so a pause resumes toward
 * the same point.
 */
#include "game/proto/TrackRunner.h"

#include "engine/core/GameClock.h"
#include "engine/core/Placement.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace game {

void TrackRunner::reflect(eng::ClassBuilder<TrackRunner>& c) {
  ENG_FIELD(c, points).hint("the loop it runs, world positions");
  ENG_FIELD(c, speed).hint("metres a second");
  ENG_FIELD(c, stopWhileDrawing).hint("stand still while the left mouse button is held");
  ENG_FIELD(c, anim).hint("animator whose bool \"run\" is on while it moves");
}

void TrackRunner::tick() {
  // A held button that primaryOnInterface reports as on the interface does not stop the runner.
  const bool moving = !points.empty() && speed > 0 && !(stopWhileDrawing && input().mouseButton(0) && !eng::primaryOnInterface(scene()));
  // Set before the early return, so that standing still also switches the bool off.
  if (anim) anim->setBool(kRunBool, moving);
  if (!moving) return;
  eng::Placement& p = placement();
  float step = speed * clock().deltaTime();
  // Passes as many points as this frame's step reaches.
  for (std::size_t guard = 0; guard <= points.size() && step > 0; ++guard) {
    // The modulo keeps the index valid if points has become shorter since the last tick.
    const eng::Vec3 to = points[next_ % points.size()];
    const eng::Vec3 d = to - p.position();
    const float left = d.length();
    if (left > step) {
      // left exceeds a positive step here, so the division never meets zero.
      p.setPosition(p.position() + d * (step / left));
      // Only the level part of the way turns the figure; an almost vertical one gives no heading,
      // so the old rotation stays.
      if (d.x * d.x + d.z * d.z > 1e-8f) p.setRotation(eng::Quat::lookRotation({d.x, 0, d.z}));
      return;
    }
    p.setPosition(to);
    // The rest of the step goes on to the next point: a step of 0.3 with 0.2 left carries 0.1
    // over. Coinciding points use up none of it, so guard ends the loop after points.size() + 1
    // passes.
    step -= left;
    next_ = (next_ + 1) % points.size();
  }
}

}  // namespace game
