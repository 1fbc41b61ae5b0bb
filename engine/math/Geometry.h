#pragma once
// Rays and planes.
#include <optional>

#include "engine/math/Vec3.h"

namespace eng {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Ray() = default;
  Ray(Vec3 o, Vec3 d) : origin(o), direction(d.normalized()) {}
  Vec3 at(float distance) const { return origin + direction * distance; }
};

// Points p with dot(normal, p) + distance == 0; the normal points to the positive side.
struct Plane {
  Vec3 normal{0, 1, 0};
  float distance = 0;
  Plane() = default;
  Plane(Vec3 n, float d) : normal(n), distance(d) {}
  static Plane fromNormalAndPoint(Vec3 n, Vec3 p) {
    Vec3 u = n.normalized();
    return {u, -dot(u, p)};
  }
  float signedDistance(Vec3 p) const { return dot(normal, p) + distance; }
  // Distance along the ray to the plane when it meets the plane in front of its origin.
  std::optional<float> raycast(const Ray& ray) const;
};

}  // namespace eng
