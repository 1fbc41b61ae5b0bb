#pragma once
// CameraFollow: after every tick of the frame the camera glides towards the target plus an offset
// (critically damped, in `smoothness` seconds) on the axes it follows, and towards 0 on the
// others; its angles are the target's, or fixed ones, at once.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class CameraFollow final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<CameraFollow>& c);

  float distancez = 0;
  float heighty = 0;
  float xdist = 0;
  float smoothness = 0;
  bool xMove = true;
  bool yMove = true;
  bool zMove = true;
  bool RotCopyX = true;
  bool RotCopyY = true;
  bool RotCopyZ = true;
  float Xrot = 0;
  float Yrot = 0;
  float Zrot = 0;
  eng::Ref<eng::Placement> camTarget;

  void lateTick() override;

  eng::Vec3 smoothingVelocity() const { return velocity_; }

 private:
  eng::Vec3 velocity_{};
};

}  // namespace game
