#pragma once
// PhysicsWorld: the scene's 3D physics on Bullet, a scene system. Game code reaches it with
// `scene().system<PhysicsWorld>()`.
//
// Each physics step (fixedStep) it
//   1. makes the library objects of colliders and bodies that became active, rebuilds shapes
//      whose data or scale changed;
//   2. teleports bodies whose object was moved by code, lets kinematic bodies follow their
//      object, applies pending forces and movePosition/moveRotation;
//   3. steps Bullet by exactly dt (one step);
//   4. writes the dynamic bodies' transforms back to their objects;
//   5. dispatches contact and zone events, ordered by the creation order of the colliders.
//
// Which pairs are tested: any two colliders of which at least one belongs to a body (dynamic or
// kinematic); two static colliders never meet, nor two colliders of the same body. A pair with
// a trigger is a zone pair (zoneEnter, zoneStay every step, zoneExit), else a contact pair
// (contactEnter, contactExit). Each event goes to the behaviours of the collider's own object
// and, where the collider belongs to a body on an ancestor, to the body's object too; `other`
// is the other side's collider. A pair touches while Bullet holds a contact point for it.
// Deactivating or destroying an object sends no exit: its pairs are forgotten.
// Only pairs with someone to hear them are tracked: behaviours added to an object after its
// colliders entered the world are heard from their next (re)activation.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/SceneSystem.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quat.h"

namespace eng {

class Collider;
class PhysicsBody;
enum class ForceMode;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

class PhysicsWorld : public SceneSystem {
 public:
  static constexpr unsigned kAllLayers = ~0u;
  // Every layer but 2, "Ignore Raycast".
  static constexpr unsigned kDefaultRaycastLayers = ~(1u << 2);
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  // A dynamic body that falls below this height is removed with its object (a thing dropped off
  // the edge of the world would fall for ever); one resting there stays. The scene settings'
  // "fallLimit" changes it.
  static constexpr float kDefaultFallLimit = -100;

  // Reads "gravity": [x, y, z] and "fallLimit" from the scene settings (a malformed value is a
  // content error).
  void prepare() override;
  void sceneStarted() override;
  void fixedStep(float dt) override;

  Vec3 gravity() const { return gravity_; }
  float fallLimit() const { return fallLimit_; }
  void setGravity(Vec3 g);

  // The nearest collider the ray meets within maxDistance on the layers of the mask; triggers
  // count. A ray starting inside a shape does not hit that shape.
  // Queries see the scene as it is now (moves by code, copies made this frame, changed sizes)
  // and never change the simulation: the next step runs exactly as if nobody had asked.
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kUnlimited,
                                    unsigned layerMask = kDefaultRaycastLayers);
  // Where the ray meets a plane (in front of its origin).
  static std::optional<Vec3> raycastPlane(const Ray& ray, const Plane& plane);

  // A pair that Bullet would test again although neither side moved since the last step keeps
  // what it found then; with this on, such pairs are tested anyway (tests show both ways end the
  // same, to the bit).
  void setRetestPairsAtRest(bool retest) { retestPairsAtRest_ = retest; }

  // Counts, for tests and benchmarks.
  std::size_t bodyCount() const;
  std::size_t colliderCount() const;
  std::uint64_t stepCount() const { return steps_; }

  // Internal, called by the parts.
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void colliderChanged(Collider& c);
  void addBody(PhysicsBody& b);
  void removeBody(PhysicsBody& b);
  void bodyChanged(PhysicsBody& b);
  Vec3 bodyVelocity(const PhysicsBody& b) const;
  void setBodyVelocity(PhysicsBody& b, Vec3 v);
  Vec3 bodyAngularVelocity(const PhysicsBody& b) const;
  void setBodyAngularVelocity(PhysicsBody& b, Vec3 w);
  void addBodyForce(PhysicsBody& b, Vec3 f, ForceMode mode, bool torque);
  void moveBody(PhysicsBody& b, std::optional<Vec3> position, std::optional<Quat> rotation);
  bool bodySleeping(const PhysicsBody& b) const;
  void wakeBody(PhysicsBody& b);

 private:
  struct Impl;
  void configure(bool strict);

  std::unique_ptr<Impl> impl_;
  Vec3 gravity_{0, -9.81f, 0};
  float fallLimit_ = kDefaultFallLimit;
  bool configured_ = false;
  bool retestPairsAtRest_ = false;
  std::uint64_t steps_ = 0;
};

}  // namespace eng
