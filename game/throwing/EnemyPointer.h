#pragma once
// EnemyPointer: sits on an enemy and keeps an arrow at the edge of the screen that points to it
// while it is outside the camera's view. The arrow grows as the enemy comes closer to the player.
// While its camera is switched off (the joystick's camera took over), it keeps the arrow for the
// view that shows the field instead.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quat.h"
#include "engine/render/ViewCamera.h"

namespace eng {
class Registry;
}

namespace game {

class EnemyPointer final : public eng::Behaviour {
 public:
  static constexpr float kFullSize = 1.5f;  // the arrow's size at distance 0
  static constexpr float kMinSize = 0.1f;   // below this the arrow falls back to kFarSize
  static constexpr float kFarSize = 0.5f;

  eng::Ref<eng::SceneObject> _icon;  // the arrow, shown only while the enemy is off screen

  void begin() override;
  void tick() override;

 private:
  friend void registerGrabAndAim(eng::Registry&);  // its private scene fields
  // The arrow's turn on the screen for the edge it sits on: 0 left, 1 right, 2 bottom, 3 top.
  static eng::Quat GetIconRotation(int planeIndex);
  // Where a view's axis meets the ground (y = 0); below the view when it looks up.
  static eng::Vec3 groundAhead(const eng::Placement& view);

  eng::Ref<eng::Placement> _playerTransform;       // where the enemy is seen from
  eng::Ref<eng::ViewCamera> _camera;               // whose view decides what is off screen
  eng::Ref<eng::Placement> _pointerIconTransform;  // the arrow's placement on the overlay, in pixels
  float dist0 = 0;             // distance to the player at begin
  float dist1 = 0;             // distance to the player this frame
  float dist1devidedist0 = 0;  // 1.5 − dist1 / dist0
};

}  // namespace game
