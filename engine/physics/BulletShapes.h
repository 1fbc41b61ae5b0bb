#pragma once
// Internal to engine/physics (never included by a public header): conversions between the
// engine's math and Bullet's, and the Bullet shape of a collider at a given world scale.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/math/Quat.h"

namespace eng {

class Collider;

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform toBt(Vec3 p, Quat q) { return btTransform(toBt(q), toBt(p)); }

// A collider's shape and what it needs to stay alive.
struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  // Triangle meshes reference these arrays.
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  // From the object's frame (position and rotation, no scale) to the shape's frame.
  btTransform offset = btTransform::getIdentity();
};

// The shape of `c` at world scale `scale`. `movable`: it belongs to a body, so meshes become
// convex hulls and planes finite slabs.
BuiltShape buildShape(const Collider& c, Vec3 scale, bool movable);

}  // namespace eng
