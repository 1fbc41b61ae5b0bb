#pragma once
// PointerAim ("pointerAim"): turns its object (a first-person camera) by where the pointer is on
// the screen: at the centre it looks straight ahead, at an edge `yawRange` degrees to that side
// (and up or down by `pitchRange`), gliding there in about `smoothness` seconds. With ranges of
// half the view's width and height, what lies under the pointer comes to the centre of the view.
// Until the pointer first moves it looks straight ahead.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vec3.h"

namespace game {

class PointerAim final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<PointerAim>& c);

  float yawRange = 18;
  float pitchRange = 30;
  float smoothness = 0.08f;

  void begin() override;
  void tick() override;

 private:
  eng::Vec3 ahead_{};  // its own angles when it began
  eng::Vec2 pointerAtBegin_{};
  bool pointerMoved_ = false;
  float yaw_ = 0, pitch_ = 0, yawSpeed_ = 0, pitchSpeed_ = 0;
};

}  // namespace game
