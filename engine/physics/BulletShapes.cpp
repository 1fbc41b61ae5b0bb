/*
 * Turns a collider and its world scale into a Bullet shape. The scale goes into the dimensions and
 * vertices themselves and the shape's centre into the offset, so Bullet needs no scaling of its
 * own. A static triangle mesh shape keeps pointing into the arrays of its BuiltShape, so those
 * must live as long as the shape.
 */
#include "engine/physics/BulletShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"

namespace eng {
namespace {

constexpr float kMinExtent = 1e-4f;
constexpr float kDefaultMargin = 0.04f;

Vec3 absScale(Vec3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

std::unique_ptr<btCollisionShape> box(btVector3 half) {
  // Half extents of 0 become kMinExtent. The margin is 0.04 for a smallest half extent of 1 and
  // 0.01 for one of 0.05.
  half.setMax(btVector3(kMinExtent, kMinExtent, kMinExtent));
  auto b = std::make_unique<btBoxShape>(half);
  // Bullet keeps the margin inside the box; a small box needs a small one.
  b->setMargin(std::min(kDefaultMargin, 0.2f * half[half.minAxis()]));
  return b;
}

}  // namespace

BuiltShape buildShape(const Collider& c, Vec3 scale, bool movable) {
  BuiltShape out;
  // Sizes ignore mirroring, while the centre and the mesh vertices use the signed scale.
  const Vec3 s = absScale(scale);
  out.offset.setOrigin(toBt(eng::scale(scale, c.center())));
  switch (c.shape()) {
    case ColliderShape::Box: {
      const auto& b = static_cast<const BoxCollider&>(c);
      out.shape = box(toBt(eng::scale(absScale(b.size()), s) * 0.5f));
      break;
    }
    case ColliderShape::Sphere: {
      const auto& sp = static_cast<const SphereCollider&>(c);
      // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) gives
      // 1.5.
      float r = std::max(kMinExtent, std::fabs(sp.radius()) * std::max({s.x, s.y, s.z}));
      out.shape = std::make_unique<btSphereShape>(r);
      break;
    }
    case ColliderShape::Capsule: {
      const auto& cp = static_cast<const CapsuleCollider&>(c);
      const int axis = cp.direction();
      const float along = s[axis];
      const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
      const float r = std::max(kMinExtent, std::fabs(cp.radius()) * across);
      // Bullet wants the distance between the cap centres: at scale 1, height 2 and radius 0.5
      // give 1, and a height below 2 * r gives 0, a sphere.
      const float between = std::max(0.0f, std::fabs(cp.height()) * along - 2 * r);
      if (axis == 0) out.shape = std::make_unique<btCapsuleShapeX>(r, between);
      else if (axis == 2) out.shape = std::make_unique<btCapsuleShapeZ>(r, between);
      else out.shape = std::make_unique<btCapsuleShape>(r, between);
      break;
    }
    case ColliderShape::Mesh: {
      const auto& m = static_cast<const MeshCollider&>(c);
      const auto& verts = m.vertices();
      if (verts.empty() || m.indices().size() < 3) {
        out.shape = std::make_unique<btEmptyShape>();
        break;
      }
      if (movable) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which recalcLocalAabb() does once for all
        // points.
        for (Vec3 v : verts) hull->addPoint(toBt(eng::scale(v, scale)), false);
        hull->recalcLocalAabb();
        out.shape = std::move(hull);
        break;
      }
      out.vertices.reserve(verts.size() * 3);
      for (Vec3 v : verts) {
        Vec3 w = eng::scale(v, scale);
        out.vertices.insert(out.vertices.end(), {w.x, w.y, w.z});
      }
      const auto& idx = m.indices();
      // Leaves out an incomplete last triangle: 8 indices become 6.
      out.indices.assign(idx.begin(), idx.begin() + static_cast<std::ptrdiff_t>(idx.size() / 3 * 3));
      // Holds raw pointers into both vectors, so they must not be resized from here on.
      out.mesh = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(out.indices.size() / 3), out.indices.data(), static_cast<int>(3 * sizeof(int)),
          static_cast<int>(verts.size()), out.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
      out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
      // The mesh is built in the object's frame already scaled; the offset is the centre only.
      break;
    }
    case ColliderShape::Plane: {
      const auto& p = static_cast<const PlaneCollider&>(c);
      if (p.infinite() && !movable) {
        out.shape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
        break;
      }
      const float t = PlaneCollider::kThickness;
      out.shape = box(btVector3(std::fabs(p.size().x) * s.x * 0.5f, t * 0.5f, std::fabs(p.size().y) * s.z * 0.5f));
      // Lowers the slab by half its thickness, so that its top lies at the centre.
      out.offset.setOrigin(out.offset.getOrigin() + btVector3(0, -t * 0.5f, 0));
      break;
    }
  }
  return out;
}

}  // namespace eng
