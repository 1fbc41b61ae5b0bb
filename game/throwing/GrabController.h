#pragma once
// The grab-and-throw controller: a finger (or the mouse) that touches a grabbable object picks it
// up, carries it through the air as it moves and lets it drop where it is when it lifts. The
// release gives no push: the object gets its gravity, rotation and mass back and falls.
//
// One class serves three names, each a row of the variant table (GrabVariant.h):
// GrabUP, the battle and mission controller with all the aiming feedback; `test`, a plain drag on
// the right mouse button; and `earthLevels`, which only ever takes hold of one object.
//
// GrabUP, every frame while "GrabUpTrue" is 1: while the pointer is held at a time scale of 1
// with one finger, a ray from the camera finds the object under the finger. The grab permission
// `isit` lets a press grab only if the first collider it met was a grabbable object: a press that
// started on the ground (or on anything else) grabs nothing until the finger is lifted, nor does
// a press that started on a button of the interface.
#include <string>
#include <vector>

#include "engine/anim/AnimController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleEffect.h"
#include "engine/render/ViewCamera.h"
#include "game/throwing/GrabVariant.h"

namespace game {

class GrabController final : public eng::Behaviour {
 public:
  static constexpr float kGrabbedMass = 0.000001f;
  static constexpr float kGrabbedMass2D = 0.0001f;
  static constexpr float kTurnRate = 50;          // the player's turn, per second
  static constexpr float kFillPerSecond = 0.06f;  // the power bar's drain per second of carrying
  static constexpr float kLift = 0.5f;            // the lift of the `test` grab and of a 2D grab
  static constexpr float kFactor2D = 0.1f;        // the 2D body goes to a tenth of the pointer's point

  std::vector<std::string> tags;        // tags of the objects that may be grabbed
  eng::Ref<eng::ViewCamera> _camera;    // turns the pointer into rays and world points
  ProjectMode mode = ProjectMode::Project3D;
  float step = 5;                       // height change per unit of "Mouse ScrollWheel"
  float height = 0;                     // how far an ordinary object is lifted at the grab
  float heaihgtForAim = 2;              // how far a thing is lifted at the grab
  eng::Ref<eng::Placement> player;      // the player figure that turns to the carried object
  eng::Ref<eng::AnimController> boyAnim;
  eng::Ref<eng::AnimController> girlAnim;
  eng::Ref<eng::SceneObject> handTraj;  // carries the hand line (lineBetweenObjects)
  eng::Ref<eng::ParticleEffect> handPart;

  void begin() override;
  void tick() override;

  const GrabVariant& variant() const { return config<GrabVariant>(); }
  // The carried object, or null.
  eng::SceneObject* carried() const { return curObj ? &curObj->object() : nullptr; }
  float permission() const { return isit; }
  float savedMass() const { return mass; }

 private:
  bool GetTag(const std::string& curTag) const;
  void press3D(eng::Vec2 pointer);
  void grab3D(eng::SceneObject& target);
  void carry3D(eng::Vec2 pointer);
  void pressWithoutCarrying();
  void press2D(eng::Vec2 pointer);
  void release();
  // Takes hold of a thing, or lets it go, telling the scene's Carrying.
  void hold(eng::Placement& thing);
  void letGo();
  void setTransport(bool on);

  eng::Ref<eng::Placement> curObj;  // the carried object; absent when nothing is carried
  float mass = 0;                   // the carried body's mass before the grab
  float isit = 1;                   // grab permission: a grab may start only while it is 1
};

}  // namespace game
