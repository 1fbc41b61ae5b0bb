// Colliders and bodies: their data, and their registration with the scene's physics world
// while their object is active.
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// ---- Collider ----

int Collider::layer() const { return object().layer(); }

// Starts at the collider's own object and climbs through the parents; the first body found wins,
// registered or not.
PhysicsBody* Collider::body() const {
  for (const Placement* p = &object().placement(); p; p = p->parent())
    if (auto* b = p->object().part<PhysicsBody>()) return b;
  return nullptr;
}

SceneObject& Collider::bodyObject() const {
  // Without a body the collider stands for itself, so the result is a valid object in either case.
  PhysicsBody* b = body();
  return b ? b->object() : object();
}

void Collider::setCenter(Vec3 c) {
  center_ = c;
  shapeChanged();
}

void Collider::setTrigger(bool trigger) {
  // Setting the same value again does not trouble the world with a shape change.
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  shapeChanged();
}

void Collider::shapeChanged() {
  // While unregistered only the data changes; addCollider hands the current values to the world
  // later.
  if (slot_) slot_.world->colliderChanged(*this);
}

void Collider::activeChanged(bool active) {
  auto* world = scene().system<PhysicsWorld>();
  // A scene may have no 3D physics world, in which case the collider stays plain data.
  if (!world) return;
  if (active) world->addCollider(*this);
  else world->removeCollider(*this);
}

void Collider::removed() {
  // Goes through the slot and not the scene, so only a collider that is registered is taken out.
  if (slot_) slot_.world->removeCollider(*this);
}

// ---- PhysicsBody ----

void PhysicsBody::activeChanged(bool active) {
  auto* world = scene().system<PhysicsWorld>();
  if (!world) return;
  if (active) world->addBody(*this);
  else world->removeBody(*this);
}

void PhysicsBody::removed() {
  // Acts only while the slot is still registered.
  if (slot_) slot_.world->removeBody(*this);
}

void PhysicsBody::changed() {
  // Setters store their value before calling this, so the world sees the new state when it reads
  // the part.
  if (slot_) slot_.world->bodyChanged(*this);
}

void PhysicsBody::setMass(float m) {
  mass_ = m;
  changed();
}
void PhysicsBody::setDrag(float d) {
  drag_ = d;
  changed();
}
void PhysicsBody::setAngularDrag(float d) {
  angularDrag_ = d;
  changed();
}
void PhysicsBody::setUseGravity(bool g) {
  useGravity_ = g;
  changed();
}
void PhysicsBody::setKinematic(bool k) {
  kinematic_ = k;
  changed();
}
void PhysicsBody::setConstraints(unsigned bits) {
  // Bits outside the six axis flags are dropped: 64 | 1 is stored as 1.
  constraints_ = bits & constraint::kFreezeAll;
  changed();
}
void PhysicsBody::setFreezeRotation(bool freeze) {
  // Changes only the rotation bits. With position x frozen (1), freezing gives 57 and releasing
  // gives 1 again.
  setConstraints(freeze ? constraints_ | constraint::kFreezeRotation : constraints_ & ~constraint::kFreezeRotation);
}

// Registered bodies ask the world; otherwise the stored value is the answer.
Vec3 PhysicsBody::velocity() const { return slot_ ? slot_.world->bodyVelocity(*this) : velocity_; }
void PhysicsBody::setVelocity(Vec3 v) {
  // Kept as well as sent, since the stored value is the initial velocity for a body that does not
  // exist yet.
  velocity_ = v;
  if (slot_) slot_.world->setBodyVelocity(*this, v);
}
Vec3 PhysicsBody::angularVelocity() const { return slot_ ? slot_.world->bodyAngularVelocity(*this) : angularVelocity_; }
void PhysicsBody::setAngularVelocity(Vec3 w) {
  angularVelocity_ = w;
  if (slot_) slot_.world->setBodyAngularVelocity(*this, w);
}

void PhysicsBody::addForce(Vec3 force, ForceMode mode) {
  // The last argument tells the world whether this is a torque. Unlike a velocity, a force is not
  // stored, so on an unregistered body it is lost.
  if (slot_) slot_.world->addBodyForce(*this, force, mode, false);
}
void PhysicsBody::addTorque(Vec3 torque, ForceMode mode) {
  if (slot_) slot_.world->addBodyForce(*this, torque, mode, true);
}
void PhysicsBody::movePosition(Vec3 position) {
  // The empty optional means that no rotation was asked for; moveRotation leaves out the position
  // in the same way.
  if (slot_) slot_.world->moveBody(*this, position, std::nullopt);
}
void PhysicsBody::moveRotation(Quat rotation) {
  if (slot_) slot_.world->moveBody(*this, std::nullopt, rotation);
}

// An unregistered body reports false, so false alone does not prove that it is being simulated.
bool PhysicsBody::isSleeping() const { return slot_ && slot_.world->bodySleeping(*this); }
void PhysicsBody::wakeUp() {
  if (slot_) slot_.world->wakeBody(*this);
}

}  // namespace eng
