/*
 * Converts between quaternions, axis turns, Euler angles and direction vectors, and measures and
 * blends rotations. Angles are degrees at the interface and radians inside. In a product the right
 * factor acts first, which fixes the order of the Euler turns and of the matrix terms that
 * eulerAngles reads back. Degenerate input, such as a zero axis or direction, gives the identity.
 */
#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;

// Brings an angle into [0, 360): -30 becomes 330.
float wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which must become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Quat Quat::angleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  if (n.lengthSquared() == 0) return identity();
  // A quaternion holds the half angle: 90 degrees about y gives roughly (0, 0.707, 0, 0.707).
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
  // z first, then x, then y: q = qy * qx * qz. A turn of +0 about an axis is the identity, to the
  // bit, without its sine and cosine (most turns of the game's clips are about one axis).
  auto turn = [](float degrees, Vec3 axis) {
    // -0 takes the long way because its sine is -0, whose sign can show up in the components.
    return degrees == 0 && !std::signbit(degrees) ? identity() : angleAxis(degrees, axis);
  };
  return turn(d.y, Vec3::up()) * turn(d.x, Vec3::right()) * turn(d.z, Vec3::forward());
}

Quat Quat::normalized() const {
  float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len < 1e-12f) return identity();
  return {x / len, y / len, z / len, w / len};
}

Vec3 Quat::eulerAngles() const {
  // Rotation matrix of q = Ry * Rx * Rz; m12 = -sin(x).
  Quat q = normalized();
  float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  // Rounding can push the value slightly past 1, where asin would return NaN.
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey, ez;
  // Away from the poles cos(x) is a positive common factor in both atan2 arguments and cancels
  // out. Since asin covers only -90 to 90, a pitch of 100 comes back as 80 with y and z turned by
  // 180.
  if (std::abs(sx) < 0.99999f) {
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: put all of the remaining turn into y.
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  return {wrap360(ex * kRad2Deg), wrap360(ey * kRad2Deg), wrap360(ez * kRad2Deg)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.lengthSquared() == 0) return identity();
  Vec3 r = cross(up, f);
  // A tiny cross product means up is parallel to f or zero, so it gives no usable right vector.
  if (r.lengthSquared() < 1e-12f) {
    // Looking straight along up: pick any perpendicular right vector.
    r = cross(Vec3::forward(), f);
    if (r.lengthSquared() < 1e-12f) r = cross(Vec3::right(), f);
  }
  r = r.normalized();
  Vec3 u = cross(f, r);
  // Columns of the rotation matrix are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  // The trace and diagonal choose a branch whose square root is well away from zero. There s is
  // four times the chosen component, so dividing by it is stable.
  float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
  Vec3 a = from.normalized(), b = to.normalized();
  if (a.lengthSquared() == 0 || b.lengthSquared() == 0) return identity();
  float d = dot(a, b);
  // For opposite vectors both the cross product and 1 + d vanish, so a half turn about some
  // perpendicular axis is used instead.
  if (d < -0.999999f) {
    Vec3 axis = cross(Vec3::right(), a);
    if (axis.lengthSquared() < 1e-6f) axis = cross(Vec3::up(), a);
    return angleAxis(180.0f, axis);
  }
  Vec3 c = cross(a, b);
  // The cross product has length sin(a) and w is 1 + cos(a), which normalise to the half-angle
  // form. From x to y gives (0, 0, 1, 1), a quarter turn about z.
  return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps acos in its domain.
  float d = std::min(std::abs(dot(a.normalized(), b.normalized())), 1.0f);
  // Turns under about 0.16 degrees report 0, hiding rounding noise near d = 1.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Quat slerp(const Quat& a, const Quat& bIn, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  Quat b = bIn;
  float d = dot(a, b);
  if (d < 0) {
    // Negating b keeps its rotation but selects the shorter arc.
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations make sin(theta) too small to divide by, so a normalised straight blend
  // replaces the arc.
  if (d > 0.9995f) {
    Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

}  // namespace eng
