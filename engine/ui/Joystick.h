#pragma once
// Joystick: a touch stick on a canvas. A pointer (a finger, or the mouse) that goes down inside
// its rect takes hold of it; while that pointer stays down, `axis()` is the pointer's offset from
// the stick's centre in units of `radius`, never longer than 1, and 0 inside the dead zone. Other
// fingers leave it alone, and it lets go when its pointer comes up or it is switched off.
// With `floating` the centre is where the pointer went down (the rect is then the area a thumb
// may start in), else the middle of the rect. The picture follows: the descendant `ring` moves
// to the centre while it is held, `knob` to where the pointer is (within the radius), and both
// go back to their places when it lets go.
#include <optional>
#include <string>

#include "engine/core/Part.h"
#include "engine/math/Vec3.h"

namespace eng {

class Placement;

class Joystick : public Part {
 public:
  static constexpr const char* kTypeName = "Joystick";
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override;
  void addToDump(nlohmann::ordered_json& entry) const override;
  void activeChanged(bool active) override;

  float radius = 150;     // travel for a full axis, in the canvas's units (screen pixels unscaled)
  float deadZone = 0.1f;  // axes shorter than this read 0
  bool floating = false;
  std::string ring;       // path of the ring below the stick's object; empty: none
  std::string knob;       // path of the knob below the stick's object; empty: none

  // -1..1 on each axis, length at most 1: x right, y up the screen.
  Vec2 axis() const { return axis_; }
  bool held() const { return pointer_.has_value(); }
  // The pointer holding it (a touch id, or Input::kMousePointer).
  std::optional<int> pointer() const { return pointer_; }

  // The UI system: a pointer went down on the stick; where it is now; it came up.
  void take(int pointer, Vec2 at);
  void follow(Vec2 at);
  void letGo();

 private:
  Placement* descendant(const std::string& path) const;

  std::optional<int> pointer_;
  Vec2 centre_;
  Vec2 axis_;
  Vec3 ringRest_, knobRest_;
};

}  // namespace eng
