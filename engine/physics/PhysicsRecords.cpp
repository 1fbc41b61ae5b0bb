// The records of colliders and bodies: a part that joins the world gets a record (and a creation
// serial, which orders events), one that changes marks what must be made again, one that leaves
// frees its record and takes its library objects out of the world. Nothing is built here: that
// waits for the next step (PhysicsBuild.cpp).
#include <algorithm>
#include <vector>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {
namespace {

// A free record made new, or a new one at the end.
template <class Record>
int freshRecord(std::vector<Record>& records, std::vector<int>& freeList) {
  if (freeList.empty()) {
    records.emplace_back();
    return static_cast<int>(records.size()) - 1;
  }
  const int i = freeList.back();
  freeList.pop_back();
  records[static_cast<std::size_t>(i)] = Record{};
  return i;
}

}  // namespace

int PhysicsWorld::Impl::newCollider(Collider& c) {
  const int i = freshRecord(colliders, freeColliders);
  ColliderRec& r = colliders[static_cast<std::size_t>(i)];
  r.part = &c;
  r.serial = nextSerial++;
  ++liveColliders;
  dirty = true;
  return i;
}

int PhysicsWorld::Impl::newBody(PhysicsBody& b) {
  const int i = freshRecord(bodies, freeBodies);
  bodies[static_cast<std::size_t>(i)].part = &b;
  ++liveBodies;
  dirty = true;
  return i;
}

void PhysicsWorld::Impl::retire(ColliderRec& r) {
  if (r.built.shape) retiredBuilt.push_back(std::move(r.built));
  r.built = BuiltShape{};
}

void PhysicsWorld::Impl::removeOwn(ColliderRec& r) {
  if (!r.own) return;
  world.removeCollisionObject(r.own.get());
  r.own.reset();
}

void PhysicsWorld::Impl::detachFromBody(int ci) {
  ColliderRec& r = col(ci);
  if (r.body < 0) return;
  BodyRec& b = bod(r.body);
  std::erase(b.solids, ci);
  std::erase(b.triggers, ci);
  b.dirtyShape = true;
  r.body = -1;
  dirty = true;
}

void PhysicsWorld::Impl::removeCollider(int ci) {
  ColliderRec& r = col(ci);
  detachFromBody(ci);
  removeOwn(r);
  retire(r);
  view.forget(static_cast<std::size_t>(ci));
  r.part = nullptr;
  --liveColliders;
  freeColliders.push_back(ci);
}

void PhysicsWorld::Impl::removeBody(int bi) {
  BodyRec& b = bod(bi);
  if (b.rb && b.inWorld) world.removeRigidBody(b.rb.get());
  for (const auto* list : {&b.solids, &b.triggers})
    for (int ci : *list) {
      ColliderRec& c = col(ci);
      c.body = -1;
      c.needsResolve = true;
      c.needsShape = true;
    }
  if (b.shape) retired.push_back(std::move(b.shape));
  b = BodyRec{};
  --liveBodies;
  freeBodies.push_back(bi);
  dirty = true;
}

// Colliders below a new body may belong to it now.
void PhysicsWorld::Impl::claimSubtree(const SceneObject& o) {
  for (Collider* c : o.partsInChildren<Collider>())
    if (c->slot().world == &owner && c->slot().index >= 0) col(c->slot().index).needsResolve = true;
  for (PhysicsBody* b : o.partsInChildren<PhysicsBody>())
    if (b->slot().world == &owner && b->slot().index >= 0) bod(b->slot().index).dirtyShape = true;
  dirty = true;
}

int PhysicsWorld::Impl::figureOf(const PhysicsBody& part, int self) const {
  int top = self;
  for (const Placement* p = part.object().placement().parent(); p; p = p->parent())
    if (auto* b = p->object().part<PhysicsBody>(); b && b->slot().world == &owner && b->slot().index >= 0)
      top = b->slot().index;
  return top;
}

// ---- the parts join, change and leave ----

void PhysicsWorld::addCollider(Collider& c) {
  if (c.slot()) return;
  if (!impl_) impl_ = std::make_unique<Impl>(*this, gravity_);
  c.slot().world = this;
  c.slot().index = impl_->newCollider(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
  if (!c.slot() || c.slot().world != this) return;
  impl_->removeCollider(c.slot().index);
  c.slot().world = nullptr;
  c.slot().index = -1;
}

void PhysicsWorld::colliderChanged(Collider& c) {
  if (!c.slot() || c.slot().world != this) return;
  auto& r = impl_->col(c.slot().index);
  ++r.version;
  r.needsResolve = true;
  r.needsShape = true;
  impl_->dirty = true;
}

void PhysicsWorld::addBody(PhysicsBody& b) {
  if (b.slot()) return;
  if (!impl_) impl_ = std::make_unique<Impl>(*this, gravity_);
  b.slot().world = this;
  b.slot().index = impl_->newBody(b);
  impl_->claimSubtree(b.object());
}

void PhysicsWorld::removeBody(PhysicsBody& b) {
  if (!b.slot() || b.slot().world != this) return;
  impl_->removeBody(b.slot().index);
  b.slot().world = nullptr;
  b.slot().index = -1;
  impl_->claimSubtree(b.object());  // what was below it belongs elsewhere now
}

void PhysicsWorld::bodyChanged(PhysicsBody& b) {
  if (!b.slot() || b.slot().world != this) return;
  auto& r = impl_->bod(b.slot().index);
  r.dirtyProps = true;
  impl_->dirty = true;
  // Kinematic and dynamic bodies are kept differently by Bullet: rebuild.
  if (r.rb && r.rb->isKinematicObject() != b.isKinematic()) r.dirtyShape = true;
}

}  // namespace eng
