// 2D colliders and bodies: their data, and their registration with the scene's 2D world while
// their object is active.
#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"

namespace eng {

// The search starts at the collider's own object, so a body beside it wins over one on a parent. A
// body is returned whether or not it is registered; the world's ownerOf checks that.
PhysicsBody2D* Collider2D::body() const {
  for (const Placement* p = &object().placement(); p; p = p->parent())
    if (auto* b = p->object().part<PhysicsBody2D>()) return b;
  return nullptr;
}

SceneObject& Collider2D::bodyObject() const {
  PhysicsBody2D* b = body();
  return b ? b->object() : object();
}

void Collider2D::setOffset(Vec2 o) {
  offset_ = o;
  shapeChanged();
}

void Collider2D::setTrigger(bool t) {
  trigger_ = t;
  shapeChanged();
}

void Collider2D::shapeChanged() {
  // An unregistered collider needs no notice, because its shape is read from the current values
  // when it is built.
  if (slot_) slot_.world->colliderChanged(*this);
}

void Collider2D::activeChanged(bool active) {
  auto* world = scene().system<Physics2DWorld>();
  // A scene without a 2D world leaves the part unregistered, and later calls that test the slot
  // then do nothing.
  if (!world) return;
  if (active) world->addCollider(*this);
  else world->removeCollider(*this);
}

void Collider2D::removed() {
  // Removing a collider clears its slot, so this does nothing if deactivation has already
  // unregistered it.
  if (slot_) slot_.world->removeCollider(*this);
}

void PhysicsBody2D::activeChanged(bool active) {
  auto* world = scene().system<Physics2DWorld>();
  if (!world) return;
  if (active) world->addBody(*this);
  else world->removeBody(*this);
}

void PhysicsBody2D::removed() {
  if (slot_) slot_.world->removeBody(*this);
}

void PhysicsBody2D::changed() {
  if (slot_) slot_.world->bodyChanged(*this);
}

void PhysicsBody2D::setMass(float m) {
  mass_ = m;
  changed();
}
void PhysicsBody2D::setGravityScale(float g) {
  gravityScale_ = g;
  changed();
}
void PhysicsBody2D::setFreezeRotation(bool f) {
  freezeRotation_ = f;
  changed();
}
void PhysicsBody2D::setKinematic(bool k) {
  kinematic_ = k;
  changed();
}
void PhysicsBody2D::setDrag(float d) {
  drag_ = d;
  changed();
}

// The live velocity while registered, otherwise the stored one.
Vec2 PhysicsBody2D::velocity() const { return slot_ ? slot_.world->bodyVelocity(*this) : velocity_; }
void PhysicsBody2D::setVelocity(Vec2 v) {
  // Stored even while registered, because the Box2D body may not exist yet and is then created
  // with this value.
  velocity_ = v;
  if (slot_) slot_.world->setBodyVelocity(*this, v);
}
void PhysicsBody2D::movePosition(Vec2 position) {
  // Not remembered while unregistered: the request is dropped.
  if (slot_) slot_.world->moveBody(*this, position);
}

}  // namespace eng
