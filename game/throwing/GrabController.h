#pragma once
// GrabController ("GrabUP", "test", "earthLevels"): the grab-and-throw controller. A finger (or
// the mouse) that touches a grabbable object picks it up, carries it through the air as it moves
// and lets it drop where it is when it lifts. The release gives no push: the object gets its
// gravity, rotation and mass back and falls.
//
// One class serves three names, each registered with a row of the variant table (GrabVariant.h):
// GrabUP, the battle and mission controller with all the aiming feedback; `test`, a plain drag on
// the right mouse button; and `earthLevels`, which only ever takes hold of one object.
//
// GrabUP, every frame while "GrabUpTrue" is 1: while the pointer is held at a time scale of 1
// with one finger, a ray from the camera finds the object under the finger. The grab permission
// lets a press grab only if the first collider it met was a grabbable object: a press that
// started on the ground (or on anything else) grabs nothing until the finger is lifted, nor does
// a press that started on a button of the interface. The battle's carry starts where the thing
// lay and eases in a moment to its lifted height and the carried point (GrabTuning.h).
#include <string>
#include <vector>

#include "engine/anim/AnimController.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleEffect.h"
#include "engine/render/ViewCamera.h"
#include "game/throwing/GrabVariant.h"

namespace game {

// Which physics a controller works with.
enum class ProjectMode {
  Project3D,  // 3D physics, perspective picking
  Project2D,  // 2D physics, orthographic camera
};

class GrabController final : public eng::Behaviour {
 public:
  // Only the battle's controller has the aiming fields; `test` lifts by a fixed 0.5, so it has no
  // height of its own.
  static void reflect(eng::ClassBuilder<GrabController>& c, const GrabVariant& variant);

  static constexpr float kGrabbedMass = 0.000001f;
  static constexpr float kGrabbedMass2D = 0.0001f;
  static constexpr float kTurnRate = 50;          // the player's turn, per second
  static constexpr float kFillPerSecond = 0.06f;  // the power bar's drain per second of carrying
  static constexpr float kLift = 0.5f;            // the lift of the `test` grab and of a 2D grab
  static constexpr float kFactor2D = 0.1f;        // the 2D body goes to a tenth of the pointer's point

  std::vector<std::string> tags;
  eng::Ref<eng::ViewCamera> _camera;
  ProjectMode mode = ProjectMode::Project3D;
  float step = 5;
  float height = 0;
  float heaihgtForAim = 2;
  eng::Ref<eng::Placement> player;
  eng::Ref<eng::AnimController> boyAnim;
  eng::Ref<eng::AnimController> girlAnim;
  eng::Ref<eng::SceneObject> handTraj;
  eng::Ref<eng::ParticleEffect> handPart;

  void begin() override;
  void tick() override;

  const GrabVariant& variant() const { return config<GrabVariant>(); }
  // The carried object, or null.
  eng::SceneObject* carried() const { return carried_ ? &carried_->object() : nullptr; }
  float permission() const { return permission_; }
  float savedMass() const { return mass_; }

 private:
  bool takesTag(const std::string& tag) const;
  void press3D(eng::Vec2 pointer);
  void grab3D(eng::SceneObject& target);
  void carry3D(eng::Vec2 pointer);
  void pressWithoutCarrying();
  void press2D(eng::Vec2 pointer);
  // Lets go of what it carries; `frozen`: because the game stopped running.
  void release(bool frozen);
  // Takes hold of a thing, or lets it go, telling the scene's Carrying.
  void hold(eng::Placement& thing);
  void letGo();
  void setTransport(bool on);

  eng::Ref<eng::Placement> carried_;  // the carried object; absent when nothing is carried
  float mass_ = 0;                    // the carried body's mass before the grab
  eng::Vec3 carryFrom_{};             // where the carried object lay when it was grabbed
  float carryHeight_ = 0;             // the height it is carried at (the lift, and the wheel's changes)
  float carriedFor_ = 0;              // seconds since the grab
  float permission_ = 1;              // grab permission: a grab may start only while it is 1
};

}  // namespace game
