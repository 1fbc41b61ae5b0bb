#pragma once
// StickWalker: the run's joystick player goes the way its on-screen `stick` is pushed, as seen
// from its camera (`view`): up on the stick is away from the camera. While the stick is hidden it
// stands (something else may move it).
#include "game/decor/Walker.h"

namespace eng {
class Joystick;
}

namespace game {

class StickWalker final : public Walker {
 public:
  static void reflect(eng::ClassBuilder<StickWalker>& c);

  eng::Ref<eng::Joystick> stick;
  eng::Ref<eng::Placement> view;

  void tick() override;

  // The way a push of the stick sends a walker seen from `camera`, and the push that sends it
  // along a direction (for a player's thumb, or the bot's).
  static eng::Vec3 wishFor(const eng::Placement& camera, eng::Vec2 push);
  static eng::Vec2 pushToward(const eng::Placement& camera, eng::Vec3 direction);
};

}  // namespace game
