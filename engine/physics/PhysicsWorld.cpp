// PhysicsWorld: the scene's Bullet world, its settings (gravity, the fall limit) and what one
// physics step does, in order; and what a body's part asks of its rigid body (velocities, forces,
// moves, sleep). The rest of its work is one concept a file, as PhysicsWorldImpl.h lists.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/SceneSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/PairTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/QueryView.h"

namespace eng {

PhysicsWorld::Impl::Impl(PhysicsWorld& w, Vec3 gravity) : owner(w) {
  world.setGravity(toBt(gravity));
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(&filter);
  dispatcher.setNearCallback(&nearCallback);
}

PhysicsWorld::Impl::~Impl() {
  for (auto& c : colliders)
    if (c.own && c.part) world.removeCollisionObject(c.own.get());
  for (auto& b : bodies)
    if (b.rb && b.inWorld) world.removeRigidBody(b.rb.get());
}

// Drag, as Bullet's damping for the fixed step: Bullet's damping keeps (1 - d)^dt of the
// velocity per step; drag keeps 1 / (1 + drag·dt).
float PhysicsWorld::Impl::dampingFor(float drag) {
  if (drag <= 0) return 0;
  const float dt = GameClock::kFixedDeltaTime;
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneSystem(scene) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::configure(bool strict) {
  if (configured_) return;
  configured_ = true;
  const json& settings = sceneSettings(scene());
  if (auto limit = settings.find("fallLimit"); limit != settings.end()) {
    if (limit->is_number()) fallLimit_ = limit->get<float>();
    else if (strict) throw ContentError(scene().name(), "/settings/fallLimit", "a height in metres");
    else scene().world().log().error("scene \"" + scene().name() + "\": settings \"fallLimit\" is not a number");
  }
  auto it = settings.find("gravity");
  if (it == settings.end()) return;
  const auto& g = *it;
  if (g.is_array() && g.size() == 3 && g[0].is_number() && g[1].is_number() && g[2].is_number()) {
    setGravity({g[0].get<float>(), g[1].get<float>(), g[2].get<float>()});
    return;
  }
  if (strict) throw ContentError(scene().sourceFile(), "/settings/gravity", "[x, y, z]");
  scene().world().log().error("scene \"" + scene().name() + "\": settings \"gravity\" is not [x, y, z]");
}

void PhysicsWorld::prepare() { configure(true); }
void PhysicsWorld::sceneStarted() { configure(false); }

void PhysicsWorld::setGravity(Vec3 g) {
  gravity_ = g;
  if (!impl_) return;
  impl_->world.setGravity(toBt(g));
  for (auto& b : impl_->bodies)
    if (b.part && b.rb && !b.part->isKinematic() && b.part->useGravity()) {
      b.rb->setGravity(toBt(g));
      b.rb->activate(true);
    }
}

void PhysicsWorld::fixedStep(float dt) {
  if (!impl_) return;
  ++steps_;
  impl_->syncToScene();
  impl_->markStill();
  impl_->world.stepSimulation(dt, 0);
  impl_->writeBack();
  impl_->dispatchEvents(scene());
  impl_->removeFallen(scene(), fallLimit_);
}

// Dynamic bodies falling below the fall limit go with their objects: nothing is under them. One
// that rests there (a template parked out of sight, its gravity off) stays.
void PhysicsWorld::Impl::removeFallen(Scene& scene, float limit) {
  for (auto& b : bodies) {
    if (!b.part || !b.inWorld || !b.rb || b.part->isKinematic()) continue;
    SceneObject& o = b.part->object();
    if (o.pendingDestroy() || !(o.placement().position().y < limit) || !(b.rb->getLinearVelocity().y() < 0)) continue;
    scene.world().log().event("fell-out", {{"object", o.path()}});
    scene.destroy(o);
  }
}

std::size_t PhysicsWorld::bodyCount() const { return impl_ ? impl_->liveBodies : 0; }
std::size_t PhysicsWorld::colliderCount() const { return impl_ ? impl_->liveColliders : 0; }

// ---- what a body's part asks of its rigid body ----

Vec3 PhysicsWorld::bodyVelocity(const PhysicsBody& b) const {
  if (auto* rb = impl_ ? impl_->rigidOf(b) : nullptr; rb) return fromBt(rb->getLinearVelocity());
  return b.storedVelocity();
}

void PhysicsWorld::setBodyVelocity(PhysicsBody& b, Vec3 v) {
  if (auto* rb = impl_ ? impl_->rigidOf(b) : nullptr; rb) {
    rb->setLinearVelocity(toBt(v) * rb->getLinearFactor());
    rb->activate(true);
  }
}

Vec3 PhysicsWorld::bodyAngularVelocity(const PhysicsBody& b) const {
  if (auto* rb = impl_ ? impl_->rigidOf(b) : nullptr; rb) return fromBt(rb->getAngularVelocity());
  return b.storedAngularVelocity();
}

void PhysicsWorld::setBodyAngularVelocity(PhysicsBody& b, Vec3 w) {
  if (auto* rb = impl_ ? impl_->rigidOf(b) : nullptr; rb) {
    rb->setAngularVelocity(toBt(w) * rb->getAngularFactor());
    rb->activate(true);
  }
}

void PhysicsWorld::addBodyForce(PhysicsBody& b, Vec3 f, ForceMode mode, bool torque) {
  if (!b.slot() || b.slot().world != this || b.isKinematic()) return;
  auto& r = impl_->bod(b.slot().index);
  const float m = std::max(b.mass(), PhysicsBody::kMinMass);
  const btVector3 v = toBt(f);
  switch (mode) {
    case ForceMode::Force: (torque ? r.torque : r.force) += v; return;
    case ForceMode::Acceleration:
      // Torque as an angular acceleration needs the inertia; mass stands in for it.
      (torque ? r.torque : r.force) += v * m;
      return;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      impl_->flush();
      btRigidBody* rb = r.rb.get();
      if (!rb) return;
      const btVector3 impulse = mode == ForceMode::Impulse ? v : v * m;
      if (torque) rb->applyTorqueImpulse(impulse);
      else rb->applyCentralImpulse(impulse);
      rb->activate(true);
      return;
    }
  }
}

void PhysicsWorld::moveBody(PhysicsBody& b, std::optional<Vec3> position, std::optional<Quat> rotation) {
  if (!b.slot() || b.slot().world != this) return;
  auto& r = impl_->bod(b.slot().index);
  if (position) r.movePosition = toBt(*position);
  if (rotation) r.moveRotation = toBt(rotation->normalized());
}

bool PhysicsWorld::bodySleeping(const PhysicsBody& b) const {
  auto* rb = impl_ ? impl_->rigidOf(b) : nullptr;
  return rb && !rb->isActive();
}

void PhysicsWorld::wakeBody(PhysicsBody& b) {
  if (auto* rb = impl_ ? impl_->rigidOf(b) : nullptr; rb) rb->activate(true);
}

}  // namespace eng
