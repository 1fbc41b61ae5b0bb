#pragma once
// Column-major 4x4 matrix for transforms and projections.
#include <array>

#include "engine/math/Quat.h"

namespace eng {

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
};

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[col * 4 + row]

  static Mat4 identity() { return {}; }
  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  static Mat4 translation(Vec3 t) { return trs(t, Quat::identity(), Vec3::one()); }
  // Left-handed view volume: the camera looks along +z; depth maps to -1..1.
  static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
  static Mat4 orthographic(float halfHeight, float aspect, float nearZ, float farZ);

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  Mat4 operator*(const Mat4& o) const;
  Vec4 operator*(Vec4 v) const;
  Vec3 transformPoint(Vec3 p) const;      // with perspective divide
  Vec3 transformDirection(Vec3 d) const;  // ignores translation
  Mat4 inverse() const;
  Mat4 transposed() const;
};

}  // namespace eng
