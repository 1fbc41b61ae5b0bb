// Which pairs Bullet tests, and when one need not be tested again. The broadphase's filter keeps
// the pairs that can matter (a body on one side, not of one figure, pushing or heard); a pair with
// a side that never sleeps, whose two sides stand exactly where they stood at the step before,
// keeps the contacts its last test found.
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const int g0 = p0->m_collisionFilterGroup;
  const int g1 = p1->m_collisionFilterGroup;
  if (!g0 || !g1 || !((g0 | g1) & kGroupMoving)) return false;
  const bool pushes = ((g0 & kGroupDynamicSolid) && (g1 & kGroupSolid)) || ((g1 & kGroupDynamicSolid) && (g0 & kGroupSolid));
  if (!pushes && !((g0 | g1) & kGroupListens)) return false;
  auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
  auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
  return o0->getUserIndex3() < 0 || o0->getUserIndex3() != o1->getUserIndex3();
}

// Which library objects stand exactly where they stood at the last step (before it moved
// anything), in the same shape.
void PhysicsWorld::Impl::markStill() {
  for (auto& r : colliders) {
    if (!r.part || !r.own) continue;
    const btTransform& t = r.own->getWorldTransform();
    r.still = t == r.stoodAt;
    r.stoodAt = t;
  }
  for (auto& b : bodies) {
    if (!b.part || !b.inWorld) continue;
    const btTransform& t = b.rb->getWorldTransform();
    b.still = !b.reshaped && t == b.stoodAt;
    b.stoodAt = t;
    b.reshaped = false;
  }
}

bool PhysicsWorld::Impl::still(const btCollisionObject* o) const {
  const auto i = static_cast<std::size_t>(o->getUserIndex());
  return o->getUserIndex2() == kKindCollider ? colliders[i].still : bodies[i].still;
}

// Bullet tests a pair with a side that never sleeps (a body's trigger, a kinematic body) in
// every step; when neither side moved since the step before, that test finds what the last
// one found, so the pair keeps its contacts as they are. A new pair is always tested.
void PhysicsWorld::Impl::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
  const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const Impl& self = static_cast<Dispatcher&>(d).owner;
  const bool alwaysTested = o0->getActivationState() == DISABLE_DEACTIVATION ||
                            o1->getActivationState() == DISABLE_DEACTIVATION;
  if (pair.m_algorithm && alwaysTested && !self.owner.retestPairsAtRest_ && self.still(o0) && self.still(o1)) return;
  btCollisionDispatcher::defaultNearCallback(pair, d, info);
}

}  // namespace eng
