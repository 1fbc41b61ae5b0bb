#pragma once
// Behaviours that follow something: a smoothed follow camera, a look-at turner, a constant
// drifter and a navigation agent chasing a moving aim.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsBody.h"

namespace game {

// CameraFollow: after every tick of the frame the camera glides towards the target plus an offset
// (critically damped, in `smoothness` seconds) on the axes it follows, and towards 0 on the
// others; its angles are the target's, or fixed ones, at once.
class CameraFollow final : public eng::Behaviour {
 public:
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

  eng::Vec3 smoothingVelocity() const { return velocity; }

 private:
  eng::Vec3 velocity{};
};

// lookatscript: turns its object every tick so that it faces `target`, world up as its up.
class lookatscript final : public eng::Behaviour {
 public:
  eng::Ref<eng::Placement> target;

  void tick() override;
};

// followme: drifts by 0.1 along each of its own axes every frame, whatever the frame's length.
class followme final : public eng::Behaviour {
 public:
  static constexpr float kStep = 0.1f;

  void begin() override;
  void tick() override;

  const eng::Ref<eng::PhysicsBody>& body() const { return follew; }

 private:
  eng::Ref<eng::PhysicsBody> follew;
};

// SetDestin: sends `Subject` to where `Aim` is, every tick.
class SetDestin final : public eng::Behaviour {
 public:
  eng::Ref<eng::NavAgent> Subject;
  eng::Ref<eng::SceneObject> Aim;

  void tick() override;
};

}  // namespace game
