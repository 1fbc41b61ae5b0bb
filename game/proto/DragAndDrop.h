#pragma once
// draganddrop: the mouse takes light physics objects and steers them. Holding the right button
// over one (lighter than `maxObjectMass`, nearer than `maxDistance` along the main camera's ray)
// takes it: it is lifted a little, loses its gravity and drags at `velocity` / 3. Mouse movement
// pushes it with a force (in the camera's view plane, or in the horizontal plane: the left
// button switches between them, and every pickup starts in the view plane), the wheel spins it
// about the camera's forward or right axis, and a hand icon is drawn over it while the system
// cursor hides. Letting go of the right button gives back its gravity and drags; so does leaving
// (the behaviour's object switched off). Left Alt shows or hides the cursor.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Picture.h"

namespace game {

class draganddrop final : public eng::Behaviour {
 public:
  static constexpr float kLift = 0.1f;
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

  eng::SceneObject* held() const { return currentObject.get(); }
  eng::Vec3 steeringForce() const { return objPos; }
  eng::Vec3 steeringTorque() const { return objRot; }
  bool inViewPlane() const { return moveMode; }

 private:
  void CurrentObjectTorque(eng::Vec3 axis);
  void ResetCurrentObject();
  void take(eng::SceneObject& o);

  eng::Ref<eng::SceneObject> currentObject;
  eng::Vec3 objPos{};
  eng::Vec3 objRot{};
  float bodyDrag = 0;
  float bodyAngularDrag = 0;
  bool moveMode = false;
};

}  // namespace game
