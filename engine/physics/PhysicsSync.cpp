// Syncing with the scene. Before a step the library learns what code did (a static collider or
// a trigger follows its object, a compound's child its new place in the body, a moved body
// teleports, a kinematic one follows its object, pending forces and movePosition/moveRotation
// apply); after it the dynamic bodies' places are written back to their objects, and their
// triggers brought along.
#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {
namespace {

bool sameTransform(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

}  // namespace

// Finds what code moved since the last step; a changed scale rebuilds the shape.
void PhysicsWorld::Impl::detectMoves() {
  for (auto& r : colliders) {
    if (!r.part || r.needsShape) continue;
    const Placement& pl = r.part->object().placement();
    if (pl.changeCount() == r.seenChange) continue;
    r.seenChange = pl.changeCount();
    r.moved = true;
    const Vec3 s = pl.lossyScale();
    if (!(s == r.seenScale)) {
      r.needsShape = true;
      dirty = true;
    }
  }
}

void PhysicsWorld::Impl::syncColliders() {
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    ColliderRec& r = colliders[i];
    if (!r.part || !r.moved) continue;
    r.moved = false;
    const Placement& pl = r.part->object().placement();
    if (r.own) {
      r.own->setWorldTransform(worldOf(pl) * r.built.offset);
      world.updateSingleAabb(r.own.get());
      if (r.body < 0) wakeTouching(r.own.get());
      continue;
    }
    if (r.body < 0) continue;
    BodyRec& b = bod(r.body);
    if (&r.part->object() == &b.part->object() || !b.compound) continue;
    btTransform rel = worldOf(b.part->object().placement()).inverseTimes(worldOf(pl));
    if (sameTransform(rel, r.relative)) continue;
    r.relative = rel;
    auto& compound = static_cast<btCompoundShape&>(*b.shape);
    const auto at = std::find(b.solids.begin(), b.solids.end(), static_cast<int>(i)) - b.solids.begin();
    compound.updateChildTransform(static_cast<int>(at), rel * r.built.offset, true);
    b.reshaped = true;
    b.rb->activate(true);
    world.updateSingleAabb(b.rb.get());
  }
}

// Bodies asleep against a static collider that code moved look again.
void PhysicsWorld::Impl::wakeTouching(const btCollisionObject* o) {
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getBody0() == o) const_cast<btCollisionObject*>(m->getBody1())->activate(true);
    else if (m->getBody1() == o) const_cast<btCollisionObject*>(m->getBody0())->activate(true);
  }
}

void PhysicsWorld::Impl::syncBodies() {
  for (auto& b : bodies) {
    if (!b.part || !b.inWorld) continue;
    btRigidBody& rb = *b.rb;
    const Placement& pl = b.part->object().placement();
    const bool moved = pl.changeCount() != b.seenChange;
    if (moved) {
      b.seenChange = pl.changeCount();
      const btTransform t = worldOf(pl) * b.frame;
      rb.setWorldTransform(t);
      if (!b.part->isKinematic()) {
        rb.setInterpolationWorldTransform(t);
        rb.activate(true);
      }
    }
    if (b.movePosition || b.moveRotation) {
      btTransform t = rb.getWorldTransform() * b.frame.inverse();
      if (b.movePosition) t.setOrigin(*b.movePosition);
      if (b.moveRotation) t.setRotation(*b.moveRotation);
      t = t * b.frame;
      rb.setWorldTransform(t);
      if (!b.part->isKinematic()) {
        rb.setInterpolationWorldTransform(t);
        rb.activate(true);
      }
    }
    if (!b.part->isKinematic() && (!b.force.isZero() || !b.torque.isZero())) {
      rb.applyCentralForce(b.force);
      rb.applyTorque(b.torque);
      rb.activate(true);
    }
    b.force.setZero();
    b.torque.setZero();
    b.wasActive = rb.isActive();
  }
}

// Brings the library up to date with the scene, before a step (and only then: queries look at
// the scene through the view, so the library changes at the same moments whoever asks).
void PhysicsWorld::Impl::syncToScene() {
  detectMoves();
  flush();
  syncColliders();
  syncBodies();
}

void PhysicsWorld::Impl::writeBack() {
  for (auto& b : bodies) {
    if (!b.part || !b.inWorld) continue;
    btRigidBody& rb = *b.rb;
    const bool moves = b.part->isKinematic() ? (b.movePosition || b.moveRotation) : (rb.isActive() || b.wasActive);
    b.movePosition.reset();
    b.moveRotation.reset();
    if (!moves) continue;
    Placement& pl = b.part->object().placement();
    const btTransform t = rb.getWorldTransform() * b.frame.inverse();
    pl.setPositionAndRotation(fromBt(t.getOrigin()), fromBt(t.getRotation()));
    b.seenChange = pl.changeCount();
    // What moved with the body is in sync already; its triggers follow it now.
    for (int ci : b.solids) col(ci).seenChange = col(ci).part->object().placement().changeCount();
    for (int ci : b.triggers) {
      ColliderRec& r = col(ci);
      const Placement& cp = r.part->object().placement();
      if (r.own) {
        r.own->setWorldTransform(worldOf(cp) * r.built.offset);
        world.updateSingleAabb(r.own.get());
      }
      r.seenChange = cp.changeCount();
    }
  }
}

}  // namespace eng
