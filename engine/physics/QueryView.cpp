/*
 * Answers ray queries from a list of entries that mirrors the scene's colliders, without entering
 * Bullet's world. `see` refreshes an entry's shape, frame and box, `forget` blanks it, and
 * `raycast` walks the list, testing each box before the costlier shape. Entries may borrow the
 * simulation's shapes, so each must be refreshed before a query reads it.
 */
#include "engine/physics/QueryView.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace eng {
namespace {

// Bullet widens a box by this much before it looks for contacts; a hit may lie in that rim.
constexpr btScalar kRim = 0.02f;

// The nearest hit among the shapes it is given, one after the other.
struct Nearest : btCollisionWorld::RayResultCallback {
  // Set before each shape test. All colliders share one probe object, so only this index tells
  // whose hit it was.
  std::size_t current = 0;
  const btTransform* frame = nullptr;
  std::optional<std::size_t> best;
  btVector3 normal{0, 1, 0};

  // On a tie the earlier entry wins, since an equal fraction is rejected. Normals given in the
  // shape's frame are rotated into the world.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    best = current;
    normal = normalInWorldSpace ? r.m_hitNormalLocal : frame->getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

}  // namespace

void QueryView::see(std::size_t index, const Source& s) {
  if (index >= entries_.size()) entries_.resize(index + 1);
  Entry& e = entries_[index];
  const Placement& pl = s.part->object().placement();
  const bool current = e.part == s.part && e.change == pl.changeCount() && e.version == s.version && e.movable == s.movable;
  if (!current) {
    e.part = s.part;
    e.change = pl.changeCount();
    e.version = s.version;
    e.movable = s.movable;
    e.scale = pl.lossyScale();
    e.own = BuiltShape{};
  }
  const bool simulated = s.built && s.built->shape && s.builtVersion == s.version && s.builtMovable == s.movable &&
                         s.builtScale == e.scale;
  if (simulated) e.own = BuiltShape{};
  else if (!e.own.shape) e.own = buildShape(*s.part, e.scale, s.movable);
  const BuiltShape& shape = simulated ? *s.built : e.own;
  e.shape = shape.shape.get();
  // The shape pointer is renewed above even for an unchanged entry, because the simulation may
  // have replaced its shape; frame and box still hold.
  if (current) return;
  e.at = toBt(pl.position(), pl.rotation()) * shape.offset;
  e.shape->getAabb(e.at, e.low, e.high);
  e.low -= btVector3(kRim, kRim, kRim);
  e.high += btVector3(kRim, kRim, kRim);
}

// The slot stays, so other indices remain valid; its null part makes `raycast` skip it.
void QueryView::forget(std::size_t index) {
  if (index < entries_.size()) entries_[index] = Entry{};
}

std::optional<RaycastHit> QueryView::raycast(const Ray& ray, float length, unsigned layerMask) const {
  const btVector3 from = toBt(ray.origin);
  const btVector3 to = toBt(ray.origin + ray.direction * length);
  // The broadphase's own box test (as Bullet's world ray test does it), then the shape's.
  const btVector3 direction = (to - from).normalized();
  btVector3 inverse;
  unsigned sign[3];
  for (int i = 0; i < 3; ++i) {
    // A zero component gets a huge inverse instead of a division by zero. The sign picks the side
    // entered first: -0.5 gives -2 and sign 1, the high bound.
    inverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
    sign[i] = inverse[i] < 0;
  }
  const btScalar reach = direction.dot(to - from);
  const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
  btCollisionObject probe;  // stands for each collider in turn; never in a world
  Nearest nearest;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (!e.part || !(layerMask & (1u << (e.part->layer() & 31)))) continue;
    const btVector3 bounds[2] = {e.low, e.high};
    btScalar enter = 0;
    if (!btRayAabb2(from, inverse, sign, bounds, enter, 0, reach)) continue;
    nearest.current = i;
    nearest.frame = &e.at;
    probe.setWorldTransform(e.at);
    btCollisionWorld::rayTestSingle(fromT, toT, &probe, e.shape, e.at, nearest);
  }
  if (!nearest.best) return std::nullopt;
  RaycastHit hit;
  hit.collider = entries_[*nearest.best].part;
  // The fraction runs over the whole length: 0.25 of 40 is 10.
  hit.distance = nearest.m_closestHitFraction * length;
  hit.point = ray.origin + ray.direction * hit.distance;
  hit.normal = fromBt(nearest.normal.safeNormalize());
  return hit;
}

}  // namespace eng
