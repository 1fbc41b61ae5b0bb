#pragma once
// PhysicsBody: a rigid body on Bullet. Its shape is made of the solid colliders on its object
// and on descendants that have no body of their own. A dynamic body moves its object after each
// physics step; a kinematic body follows its object (moved by code, an agent or a clip); an
// object moved by code teleports its dynamic body at the next step.
#include <cstdint>

#include "engine/core/Part.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"

namespace eng {

enum class ForceMode {
  Force,           // continuous, with mass: N over the next step
  Impulse,         // at once, with mass: N·s
  VelocityChange,  // at once, without mass: m/s
  Acceleration,    // continuous, without mass: m/s² over the next step
};

// Constraint bits: frozen axes of position and rotation (world axes).
namespace constraint {
inline constexpr unsigned kNone = 0;
inline constexpr unsigned kFreezePositionX = 1u << 0;
inline constexpr unsigned kFreezePositionY = 1u << 1;
inline constexpr unsigned kFreezePositionZ = 1u << 2;
inline constexpr unsigned kFreezeRotationX = 1u << 3;
inline constexpr unsigned kFreezeRotationY = 1u << 4;
inline constexpr unsigned kFreezeRotationZ = 1u << 5;
inline constexpr unsigned kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ;
inline constexpr unsigned kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ;
inline constexpr unsigned kFreezeAll = kFreezePosition | kFreezeRotation;
}  // namespace constraint

class PhysicsBody : public Part {
 public:
  static constexpr const char* kTypeName = "PhysicsBody";
  // A dynamic body is never lighter than this (a mass of 0 would make it static).
  static constexpr float kMinMass = 1e-7f;
  using Part::Part;
  const char* typeName() const override { return kTypeName; }
  std::unique_ptr<Part> clone(SceneObject& to) const override { return clonePart(*this, to); }
  void activeChanged(bool active) override;
  void removed() override;

  float mass() const { return mass_; }
  void setMass(float m);
  // Linear and angular drag: the share of velocity lost per second, roughly v' = v / (1 + drag·dt).
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool g);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool k);
  unsigned constraints() const { return constraints_; }
  void setConstraints(unsigned bits);
  bool freezeRotation() const { return (constraints_ & constraint::kFreezeRotation) == constraint::kFreezeRotation; }
  void setFreezeRotation(bool freeze);

  // Velocity in m/s and angular velocity in rad/s (world axes).
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 w);

  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // Moves the body to a world position / rotation at the next physics step.
  void movePosition(Vec3 position);
  void moveRotation(Quat rotation);

  bool isSleeping() const;
  void wakeUp();

  // Internal: the physics world's handle and the initial velocities before the body exists.
  PhysicsSlot& slot() { return slot_; }
  const PhysicsSlot& slot() const { return slot_; }
  Vec3 storedVelocity() const { return velocity_; }
  Vec3 storedAngularVelocity() const { return angularVelocity_; }

 private:
  void changed();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  unsigned constraints_ = constraint::kNone;
  Vec3 velocity_{};
  Vec3 angularVelocity_{};
  PhysicsSlot slot_;
};

}  // namespace eng
