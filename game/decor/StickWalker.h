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
  eng::Ref<eng::Joystick> stick;
  eng::Ref<eng::Placement> view;

  void tick() override;
};

}  // namespace game
