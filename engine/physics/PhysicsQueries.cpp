// Queries: a ray is asked of the QueryView (QueryView.h), which is first brought up to date with
// every live collider as the scene holds it now; the simulation is not touched.
#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {
namespace {

// Bullet needs a finite ray.
constexpr float kLongestRay = 1e5f;

}  // namespace

// The view sees each collider as the next step would build it: a collider whose body may have
// changed belongs to the body it would be given.
void PhysicsWorld::Impl::refreshView() {
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    const ColliderRec& r = colliders[i];
    if (!r.part) continue;
    QueryView::Source s;
    s.part = r.part;
    s.version = r.version;
    s.movable = (r.needsResolve ? ownerBodyOf(*r.part) : r.body) >= 0;
    s.built = r.built.shape ? &r.built : nullptr;
    s.builtVersion = r.builtVersion;
    s.builtMovable = r.builtMovable;
    s.builtScale = r.seenScale;
    view.see(i, s);
  }
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, unsigned layerMask) {
  const float length = std::min(maxDistance, kLongestRay);
  if (!impl_ || !(length > 0)) return std::nullopt;
  impl_->refreshView();
  return impl_->view.raycast(ray, length, layerMask);
}

std::optional<Vec3> PhysicsWorld::raycastPlane(const Ray& ray, const Plane& plane) {
  if (auto d = plane.raycast(ray)) return ray.at(*d);
  return std::nullopt;
}

}  // namespace eng
