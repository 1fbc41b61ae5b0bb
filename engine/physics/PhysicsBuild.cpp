// Building: the Bullet objects made from the parts, at the start of a step. A collider finds the
// body it belongs to (resolve), gets its shape, and stands alone in the world when it is static or
// a trigger, else becomes part of its body's shape; a body becomes a rigid body with the shape of
// its one collider, a compound of its solid colliders, or an empty one, and its part's mass, drag,
// gravity and constraints. What changed since the last step is made again, nothing else.
#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {
namespace {

btVector3 axes(unsigned bits, unsigned x, unsigned y, unsigned z) {
  return {bits & x ? 0.0f : 1.0f, bits & y ? 0.0f : 1.0f, bits & z ? 0.0f : 1.0f};
}

}  // namespace

// Any behaviour may hear; which pairs Bullet tests rests on this (fewer pairs would change the
// order of its contacts, and with it the game).
bool PhysicsWorld::Impl::hears(const SceneObject& o) const { return !o.behaviours().empty(); }
// The event hooks the behaviours of an object have: a pair nobody has a hook for is not tracked.
unsigned PhysicsWorld::Impl::hooksHeardBy(const SceneObject& o) { return o.behaviourHooks() & (kHookContact | kHookZone); }

void PhysicsWorld::Impl::resolve(int ci) {
  ColliderRec& r = col(ci);
  r.needsResolve = false;
  const int nb = ownerBodyOf(*r.part);
  const bool trig = r.part->isTrigger();
  if (nb != r.body || trig != r.trigger) {
    detachFromBody(ci);
    r.body = nb;
    r.trigger = trig;
    if (nb >= 0) {
      BodyRec& b = bod(nb);
      auto& list = trig ? b.triggers : b.solids;
      auto at = std::lower_bound(list.begin(), list.end(), ci,
                                 [&](int x, int y) { return col(x).serial < col(y).serial; });
      list.insert(at, ci);
      b.dirtyShape = true;
    }
    r.needsShape = true;
  }
  const SceneObject& o = r.part->object();
  const bool listens = hears(o) || (r.body >= 0 && hears(bod(r.body).part->object()));
  r.hears = hooksHeardBy(o) | (r.body >= 0 ? hooksHeardBy(bod(r.body).part->object()) : 0u);
  if (listens != r.listens) {
    r.listens = listens;
    r.needsShape = true;  // its broadphase group changes
    if (r.body >= 0) bod(r.body).dirtyShape = true;
  }
}

void PhysicsWorld::Impl::buildCollider(int ci) {
  ColliderRec& r = col(ci);
  r.needsShape = false;
  const Placement& pl = r.part->object().placement();
  retire(r);
  r.seenScale = pl.lossyScale();
  r.built = buildShape(*r.part, r.seenScale, r.body >= 0);
  r.builtVersion = r.version;
  r.builtMovable = r.body >= 0;
  r.seenChange = pl.changeCount();
  r.moved = false;
  const bool standsAlone = r.trigger || r.body < 0;
  if (!standsAlone) {
    removeOwn(r);
    BodyRec& b = bod(r.body);
    r.relative = worldOf(b.part->object().placement()).inverseTimes(worldOf(pl));
    b.dirtyShape = true;
    return;
  }
  removeOwn(r);
  r.own = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *r.own;
  o.setCollisionShape(r.built.shape.get());
  o.setUserIndex(ci);
  o.setUserIndex2(kKindCollider);
  o.setUserIndex3(r.body >= 0 ? bod(r.body).figure : -1);
  o.setWorldTransform(worldOf(pl) * r.built.offset);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  const int group = (r.body >= 0 ? kGroupMoving : kGroupStatic) | (r.trigger ? 0 : kGroupSolid) |
                    (r.listens ? kGroupListens : 0);
  o.setActivationState(r.body >= 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  world.addCollisionObject(&o, group, kAllGroups);
  r.still = false;
  r.stoodAt = o.getWorldTransform();
}

void PhysicsWorld::Impl::buildBody(int bi) {
  BodyRec& b = bod(bi);
  b.dirtyShape = false;
  b.dirtyProps = true;
  PhysicsBody& part = *b.part;
  const Placement& pl = part.object().placement();
  if (b.rb && b.inWorld) world.removeRigidBody(b.rb.get());
  b.inWorld = false;
  if (b.shape) retired.push_back(std::move(b.shape));

  btCollisionShape* shape = nullptr;
  b.compound = false;
  b.frame = btTransform::getIdentity();
  if (b.solids.size() == 1 && &col(b.solids[0]).part->object() == &part.object()) {
    shape = col(b.solids[0]).built.shape.get();
    b.frame = col(b.solids[0]).built.offset;
  } else if (!b.solids.empty()) {
    auto compound = std::make_unique<btCompoundShape>(b.solids.size() > 4, static_cast<int>(b.solids.size()));
    for (int ci : b.solids) {
      ColliderRec& c = col(ci);
      compound->addChildShape(c.relative * c.built.offset, c.built.shape.get());
    }
    shape = compound.get();
    b.shape = std::move(compound);
    b.compound = true;
  } else {
    b.shape = std::make_unique<btEmptyShape>();
    shape = b.shape.get();
  }

  if (!b.rb) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape);
    b.rb = std::make_unique<btRigidBody>(info);
    b.rb->setLinearVelocity(toBt(part.storedVelocity()));
    b.rb->setAngularVelocity(toBt(part.storedAngularVelocity()));
  } else {
    b.rb->setCollisionShape(shape);
  }
  b.rb->setWorldTransform(worldOf(pl) * b.frame);
  b.rb->setInterpolationWorldTransform(worldOf(pl) * b.frame);
  b.seenChange = pl.changeCount();
  b.rb->setUserIndex(bi);
  b.rb->setUserIndex2(kKindBody);
  b.rb->setUserIndex3(b.figure);

  int flags = b.rb->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (part.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.rb->setCollisionFlags(flags);
  applyProps(b);
  // A body with no solid collider has nothing to touch.
  bool listens = false;
  for (int ci : b.solids) listens = listens || col(ci).listens;
  const int group = b.solids.empty() ? 0
                                     : kGroupMoving | kGroupSolid | (part.isKinematic() ? 0 : kGroupDynamicSolid) |
                                           (listens ? kGroupListens : 0);
  world.addRigidBody(b.rb.get(), group, kAllGroups);
  b.inWorld = true;
  b.reshaped = true;
  applyGravity(b);  // adding a body gives it the world's gravity
}

void PhysicsWorld::Impl::applyGravity(BodyRec& b) {
  btRigidBody& rb = *b.rb;
  if (b.part->useGravity() && !b.part->isKinematic()) {
    rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(world.getGravity());
  } else {
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(btVector3(0, 0, 0));
  }
}

void PhysicsWorld::Impl::applyProps(BodyRec& b) {
  b.dirtyProps = false;
  PhysicsBody& part = *b.part;
  btRigidBody& rb = *b.rb;
  if (part.isKinematic()) {
    rb.setMassProps(0, btVector3(0, 0, 0));
    rb.setActivationState(DISABLE_DEACTIVATION);
  } else {
    const float m = std::max(part.mass(), PhysicsBody::kMinMass);
    btVector3 inertia = btVector3(m, m, m) * (1.0f / 6.0f);  // a unit cube when nothing is solid
    if (!b.solids.empty()) rb.getCollisionShape()->calculateLocalInertia(m, inertia);
    rb.setMassProps(m, inertia);
    rb.updateInertiaTensor();
    if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
    rb.activate(true);
  }
  rb.setDamping(dampingFor(part.drag()), dampingFor(part.angularDrag()));
  applyGravity(b);
  using namespace constraint;
  const unsigned k = part.constraints();
  const btVector3 lf = axes(k, kFreezePositionX, kFreezePositionY, kFreezePositionZ);
  const btVector3 af = axes(k, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ);
  rb.setLinearFactor(lf);
  rb.setAngularFactor(af);
  rb.setLinearVelocity(rb.getLinearVelocity() * lf);
  rb.setAngularVelocity(rb.getAngularVelocity() * af);
}

// Makes what became active, rebuilds what changed.
void PhysicsWorld::Impl::flush() {
  if (!dirty) return;
  dirty = false;
  for (std::size_t i = 0; i < colliders.size(); ++i)
    if (colliders[i].part && colliders[i].needsResolve) resolve(static_cast<int>(i));
  // Figures first: a trigger enters the broadphase knowing which figure it is part of.
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    BodyRec& b = bodies[i];
    if (!b.part || !b.dirtyShape) continue;
    const int figure = figureOf(*b.part, static_cast<int>(i));
    if (figure == b.figure) continue;
    b.figure = figure;
    for (int ci : b.triggers) col(ci).needsShape = true;
  }
  for (std::size_t i = 0; i < colliders.size(); ++i)
    if (colliders[i].part && colliders[i].needsShape) buildCollider(static_cast<int>(i));
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    BodyRec& b = bodies[i];
    if (!b.part) continue;
    if (b.dirtyShape) buildBody(static_cast<int>(i));
    else if (b.dirtyProps) applyProps(b);
  }
  retired.clear();
  retiredBuilt.clear();
}

}  // namespace eng
