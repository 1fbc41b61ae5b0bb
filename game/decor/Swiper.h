#pragma once
// Swiper: turns its object (the room's view) by a finger's swipe, or a drag of the mouse with the
// primary button held: sideways about the world's up axis, round and round as far as the finger
// goes, and up and down about its x axis, `rotateSpeed` degrees per pixel. The tilt stays within
// `minTilt` .. `maxTilt` (the object's x angle in degrees), so the view never tips over: a swipe
// past the end goes no further, and one back tilts back from the end at once.
// It stays still while the key "touchnum" is not 0 (a piece is being placed, or something is
// carried); any touch that is not moving (a press, a finger held still, a release) frees it
// again, a mouse press or a still mouse as well. A swipe or drag that went down on the interface
// (the furniture menu, a button) is the interface's and turns nothing.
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
  float minTilt = -80;
  float maxTilt = 80;

  void begin() override;
  void tick() override;

 private:
  // This frame's drag by the first finger or the mouse: whether there is one, whether it moves,
  // and by how many pixels.
  bool pointerDrag(bool& moving, eng::Vec2& delta);

  eng::Touch touch_;           // the first touch of the frame
  eng::Vec3 touchPosition_{};  // where that touch is, in screen pixels
  eng::Quat rotationY_{};      // the rotation the last swipe left
  float tilt_ = 0;             // the x angle, within the range
  float yaw_ = 0;              // the y angle, as far round as it went
  float roll_ = 0;             // the z angle it began with
};

}  // namespace game
