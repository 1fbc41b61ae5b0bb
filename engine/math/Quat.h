#pragma once
// Unit quaternions for rotations, Euler angles in degrees applied about z, then x, then y.
#include "engine/math/Vec3.h"

namespace eng {

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quat identity() { return {}; }
  static Quat angleAxis(float degrees, Vec3 axis);
  // Rotation by euler.z about z, then euler.x about x, then euler.y about y (degrees).
  static Quat euler(Vec3 degrees);
  static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
  // Rotation that points +z along forward with +y as close to up as it can; identity for a zero vector.
  static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
  static Quat fromToRotation(Vec3 from, Vec3 to);

  // Euler angles in degrees, each in [0, 360), such that euler(eulerAngles()) gives this rotation.
  Vec3 eulerAngles() const;
  Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const;

  Quat operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(Vec3 v) const {
    Vec3 q{x, y, z};
    Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
  }
  constexpr bool operator==(const Quat&) const = default;
};

float dot(const Quat& a, const Quat& b);
// Angle in degrees between two rotations.
float angle(const Quat& a, const Quat& b);
// Spherical interpolation along the shorter arc; t is clamped to [0, 1].
Quat slerp(const Quat& a, const Quat& b, float t);

}  // namespace eng
