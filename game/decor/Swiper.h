#pragma once
// Swiper: turns its object (the room's view) by a finger's swipe: sideways about the world's up
// axis, up and down about its x axis, `rotateSpeed` degrees per pixel. It stays still while the
// key "touchnum" is not 0 (a piece is being placed, or something is carried); any touch that is
// not moving frees it again.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/math/Quat.h"

namespace game {

class Swiper final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<Swiper>& c);

  float rotateSpeed = 0.1f;
  float touchnum = 0;

  void tick() override;

 private:
  eng::Touch touch_;           // the first touch of the frame
  eng::Vec3 touchPosition_{};  // where that touch is, in screen pixels
  eng::Quat rotationY_{};      // the rotation the last swipe left
};

}  // namespace game
