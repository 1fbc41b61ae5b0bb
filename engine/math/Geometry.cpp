/*
 * Finds where a ray meets a plane by putting origin + direction * t into the plane equation and
 * solving for t.
 */
#include "engine/math/Geometry.h"

#include <cmath>

namespace eng {

std::optional<float> Plane::raycast(const Ray& ray) const {
  float denom = dot(ray.direction, normal);
  float num = -dot(ray.origin, normal) - distance;
  // A ray parallel to the plane has no single crossing, and dividing by this denom would blow up.
  if (std::abs(denom) < 1e-8f) return std::nullopt;
  float t = num / denom;
  // Hits behind the origin or exactly on it count as misses. From (0, 5, 0) straight down to the
  // plane y = 0, denom is -1 and num is -5, so t = 5.
  if (t <= 0) return std::nullopt;
  return t;
}

}  // namespace eng
