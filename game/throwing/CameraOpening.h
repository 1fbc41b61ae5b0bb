#pragma once
// CameraOpening ("camStartScript"): starts the camera's opening animation (the trigger "start" of
// the own object's animator) in the first frame in which grabbing is switched on, once per scene.
#include "engine/core/Behaviour.h"

namespace game {

class CameraOpening final : public eng::Behaviour {
 public:
  void tick() override;

 private:
  bool started_ = false;  // the animation was started
};

}  // namespace game
