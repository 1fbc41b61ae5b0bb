// Rotations in the left-handed axes (Euler z, then x, then y), look rotation, slerp, smoothing.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Random.h"
#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Smooth.h"

namespace {
using eng::Quat;
using eng::Vec3;

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
  // Turning 90 degrees about y takes forward (+z) to right (+x); about x takes forward down to -y.
  expectNear(Quat::euler(0, 90, 0) * Vec3::forward(), {1, 0, 0});
  expectNear(Quat::euler(90, 0, 0) * Vec3::forward(), {0, -1, 0});
  expectNear(Quat::euler(0, 0, 90) * Vec3::right(), {0, 1, 0});
  // The order matters: z first, then x, then y.
  Quat q = Quat::euler(90, 90, 0);
  expectNear(q * Vec3::up(), Quat::euler(0, 90, 0) * (Quat::euler(90, 0, 0) * Vec3::up()));
  Quat r = Quat::euler(30, 45, 60);
  Quat back = Quat::euler(r.eulerAngles());
  EXPECT_NEAR(eng::angle(r, back), 0, 1e-2);
  expectNear(Quat::euler(0, -90, 0).eulerAngles(), {0, 270, 0});
}

// Euler angles are exactly the product of the three turns, to the bit, whichever are zero (the
// turns of zero are left out as the identity they are; a negative zero is still turned).
TEST(Math, EulerIsExactlyTheProductOfItsThreeTurns) {
  const float angles[] = {0.0f, -0.0f, 25.0f, -74.0f, 180.0f, 0.001f};
  for (float x : angles)
    for (float y : angles)
      for (float z : angles) {
        const Quat q = Quat::euler(x, y, z);
        const Quat p = Quat::angleAxis(y, Vec3::up()) * Quat::angleAxis(x, Vec3::right()) *
                       Quat::angleAxis(z, Vec3::forward());
        EXPECT_EQ(std::memcmp(&q, &p, sizeof q), 0) << x << " " << y << " " << z;
      }
}

TEST(Math, LookRotationPointsForwardWithWorldUp) {
  for (Vec3 dir : {Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{1, 1, 1}, Vec3{0, 1, 0}, Vec3{-3, 0, 4}}) {
    Quat q = Quat::lookRotation(dir);
    expectNear(q * Vec3::forward(), dir.normalized());
    if (std::abs(dir.normalized().y) < 0.99f) {
      EXPECT_NEAR((q * Vec3::right()).y, 0, 1e-5);
    }
  }
  EXPECT_EQ(Quat::lookRotation(Vec3{}), Quat::identity());
}

TEST(Math, SlerpTakesTheShortArc) {
  Quat a = Quat::euler(0, 0, 0), b = Quat::euler(0, 90, 0);
  EXPECT_NEAR(eng::angle(eng::slerp(a, b, 0.5f), Quat::euler(0, 45, 0)), 0, 1e-2);
  EXPECT_NEAR(eng::angle(eng::slerp(a, b, 2.0f), b), 0, 1e-2);  // t is clamped
  Quat c = Quat::euler(0, 350, 0), d = Quat::euler(0, 10, 0);
  EXPECT_NEAR(eng::angle(eng::slerp(c, d, 0.5f), Quat::identity()), 0, 1e-2);
}

TEST(Math, SmoothDampArrivesWithoutOvershoot) {
  float v = 0, x = 0;
  float last = 0;
  for (int i = 0; i < 120; ++i) {
    x = eng::smoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60);
    EXPECT_LE(x, 10.0f);
    EXPECT_GE(x, last);
    last = x;
  }
  EXPECT_NEAR(x, 10, 0.05);
  Vec3 vel{}, p{0, 0, 0};
  for (int i = 0; i < 120; ++i) p = eng::smoothDamp(p, Vec3{0, 5, -5}, vel, 0.25f, 1.0f / 60);
  expectNear(p, {0, 5, -5}, 0.05f);
}

TEST(Math, PlanesAndRays) {
  eng::Plane ground = eng::Plane::fromNormalAndPoint({0, 1, 0}, {0, 0, 0});
  auto hit = ground.raycast(eng::Ray({0, 10, 0}, {0, -1, 1}));
  ASSERT_TRUE(hit);
  expectNear(eng::Ray({0, 10, 0}, {0, -1, 1}).at(*hit), {0, 0, 10});
  EXPECT_FALSE(ground.raycast(eng::Ray({0, 10, 0}, {0, 1, 0})));
  eng::Mat4 m = eng::Mat4::trs({1, 2, 3}, Quat::euler(0, 90, 0), {2, 2, 2});
  expectNear(m.inverse().transformPoint(m.transformPoint({1, 1, 1})), {1, 1, 1});
}

TEST(Random, RangesIncludeAndExcludeAsDocumented) {
  eng::Random r(7);
  int counts[4] = {};
  for (int i = 0; i < 40000; ++i) {
    int v = r.range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);  // the upper end never comes up
    ++counts[v];
  }
  for (int c : counts) EXPECT_NEAR(c, 10000, 400);
  for (int i = 0; i < 1000; ++i) {
    float f = r.range(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
  }
  EXPECT_EQ(r.range(5, 5), 5);
  eng::Random a(3), b(3);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000));
}

}  // namespace
