#pragma once
// MouseDrag ("draganddrop"): the mouse takes light physics objects and steers them. Holding the
// right button over one (lighter than `maxObjectMass`, nearer than `maxDistance` along the main
// camera's ray) takes it: it is lifted a little, loses its gravity and drags at `velocity` / 3.
// Mouse movement pushes it with a force (in the camera's view plane, or in the horizontal plane:
// the left button switches between them, unless it went down on the interface, and every pickup
// starts in the view plane), the wheel
// spins it about the camera's forward or right axis, and a hand icon is drawn over it while the
// system cursor hides. Letting go of the right button gives back its gravity and drags; so does
// leaving (the behaviour's object switched off). Left Alt shows or hides the cursor.
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Picture.h"

namespace game {

class MouseDrag final : public eng::Behaviour {
 public:
  static void reflect(eng::ClassBuilder<MouseDrag>& c);

  static constexpr float kLift = 0.1f;  // metres a taken object is lifted
  static constexpr int kIconDepth = 9999;

  eng::Picture handIcon;
  int iconSize = 50;
  float velocity = 10;
  float maxObjectMass = 10;
  float maxDistance = 15;

  void tick() override;
  void fixedTick() override;
  void drawGui(eng::Gui& gui) override;
  void disabled() override;

  eng::SceneObject* held() const { return held_.get(); }
  eng::Vec3 steeringForce() const { return force_; }
  eng::Vec3 steeringTorque() const { return torque_; }
  bool inViewPlane() const { return inViewPlane_; }

 private:
  // The spin the wheel asks for: about the camera's `axis`, one way or the other, or none.
  void spinAbout(eng::Vec3 axis);
  void letGo();
  void take(eng::SceneObject& o);

  eng::Ref<eng::SceneObject> held_;
  eng::Vec3 force_{};         // this frame's mouse movement in the world; pushed with mass × velocity
  eng::Vec3 torque_{};        // this frame's spin of the wheel; turned with velocity
  float bodyDrag_ = 0;        // the held body's own drags, given back when it is let go
  float bodyAngularDrag_ = 0;
  bool inViewPlane_ = false;  // pushes in the camera's view plane, else in the horizontal one
};

}  // namespace game
