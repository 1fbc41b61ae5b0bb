#pragma once
// EnemyPointer: sits on an enemy and keeps an arrow at the edge of the screen that points to it
// while it is outside the camera's view. The arrow grows as the enemy comes closer to the player.
// While its camera is switched off (the joystick's camera took over), it keeps the arrow for the
// view that shows the field instead.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quat.h"
#include "engine/render/ViewCamera.h"

namespace game {

class EnemyPointer final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<EnemyPointer>& c);

  static constexpr float kFullSize = 1.5f;  // the arrow's size at distance 0
  static constexpr float kMinSize = 0.1f;   // below this the arrow falls back to kFarSize
  static constexpr float kFarSize = 0.5f;

  eng::Ref<eng::Placement> _playerTransform;
  eng::Ref<eng::ViewCamera> _camera;
  eng::Ref<eng::Placement> _pointerIconTransform;
  eng::Ref<eng::SceneObject> _icon;

  void begin() override;
  void tick() override;

 private:
  // The arrow's turn on the screen for the edge it sits on: 0 left, 1 right, 2 bottom, 3 top.
  static eng::Quat iconRotation(int planeIndex);
  // Where a view's axis meets the ground (y = 0); below the view when it looks up.
  static eng::Vec3 groundAhead(const eng::Placement& view);

  float startDistance_ = 0;  // distance to the player at begin
  float distance_ = 0;       // distance to the player this frame
  float nearness_ = 0;       // 1.5 − distance_ / startDistance_
};

}  // namespace game
