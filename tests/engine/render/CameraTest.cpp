// Camera conversions the game relies on: screen and viewport points to world points at a depth
// and back, rays through them, and the six planes of the view volume.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/ViewCamera.h"
#include "support/TestWorld.h"

namespace {
using namespace eng;

void expectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

struct CameraFixture : ::testing::Test {
  test::TestWorld world{{}, RuntimeConfig{1, true, {1000, 1000}}};
  ViewCamera& camera(Vec3 pos = {}, Vec3 euler = {}) {
    Scene& s = world.emptyScene();
    SceneObject& o = s.createObject("Camera");
    o.placement().setPosition(pos);
    o.placement().setEulerAngles(euler);
    auto& c = o.addPart<ViewCamera>();
    c.fieldOfView = 90;
    return c;
  }
};

TEST_F(CameraFixture, ScreenPointAtADepthLiesOnTheFrustumEdge) {
  ViewCamera& c = camera();
  // fov 90 on a square screen: at depth 10 the view is 20 wide and 20 high.
  expectNear(c.screenToWorld(500, 500, 10), {0, 0, 10});
  expectNear(c.screenToWorld(1000, 500, 10), {10, 0, 10});
  expectNear(c.screenToWorld(0, 1000, 4), {-4, 4, 4});
  // A viewport half as high: the view is twice as wide as high.
  c.viewport = {0, 0, 1, 0.5f};
  expectNear(c.screenToWorld(1000, 250, 10), {20, 0, 10});
  expectNear(c.screenToWorld(500, 500, 10), {0, 10, 10});
}

TEST_F(CameraFixture, WorldToScreenInvertsScreenToWorldForTurnedCameras) {
  struct Case {
    Vec3 pos, euler;
    bool ortho;
    Rect viewport;
  };
  const Case cases[] = {{{0, 10, -8}, {50, 0, 0}, false, {0, 0, 1, 1}},
                        {{3, 2, 1}, {10, 135, 20}, false, {0, 0, 1, 1}},
                        {{0, 20, 0}, {90, 0, 0}, true, {0, 0, 0.5f, 1}},
                        {{1, 5, -2}, {30, -40, 0}, false, {0.7f, 0.7f, 0.3f, 0.3f}}};
  for (const Case& k : cases) {
    ViewCamera& c = camera(k.pos, k.euler);
    c.orthographic = k.ortho;
    c.viewport = k.viewport;
    for (Vec3 s : {Vec3{120, 840, 7}, Vec3{990, 15, 0.5f}, Vec3{500, 500, 30}}) {
      Vec3 w = c.screenToWorld(s);
      expectNear(c.worldToScreen(w), s);
      // z is the depth along the view axis.
      EXPECT_NEAR(dot(w - c.object().placement().position(), c.object().placement().forward()), s.z, 1e-3f);
    }
  }
}

TEST_F(CameraFixture, OrthographicViewHasTheSameWidthAtEveryDepth) {
  ViewCamera& c = camera({0, 0, -5});
  c.orthographic = true;
  c.orthographicSize = 3;
  expectNear(c.screenToWorld(1000, 1000, 1), {3, 3, -4});
  expectNear(c.screenToWorld(1000, 1000, 50), {3, 3, 45});
}

TEST_F(CameraFixture, RaysThroughScreenPointsPassThroughTheWorldPointsAtEveryDepth) {
  ViewCamera& c = camera({2, 8, -6}, {40, 20, 0});
  c.viewport = {0.1f, 0, 0.9f, 0.6f};
  for (bool ortho : {false, true}) {
    c.orthographic = ortho;
    Ray r = c.screenPointToRay({250, 700});
    EXPECT_NEAR(r.direction.length(), 1, 1e-5f);
    // It starts on the near plane.
    EXPECT_NEAR(dot(r.origin - c.object().placement().position(), c.object().placement().forward()), c.nearClip, 1e-4f);
    for (float depth : {1.0f, 12.0f, 80.0f}) {
      Vec3 w = c.screenToWorld(250, 700, depth);
      Vec3 toW = w - r.origin;
      EXPECT_NEAR(cross(toW, r.direction).length(), 0, 1e-3f * toW.length()) << "depth " << depth;
    }
    if (ortho) expectNear(r.direction, c.object().placement().forward(), 1e-5f);
  }
}

TEST_F(CameraFixture, ViewportPointsAreMeasuredAcrossTheViewportRect) {
  ViewCamera& c = camera({0, 1, 0}, {0, 30, 0});
  c.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  Ray byViewport = c.viewportPointToRay({0.5f, 0.5f});
  Ray byScreen = c.screenPointToRay({750, 750});
  expectNear(byViewport.origin, byScreen.origin);
  expectNear(byViewport.direction, byScreen.direction);
  expectNear(byViewport.direction, c.object().placement().forward());
  expectNear(c.viewportToWorld({1, 1, 10}), c.screenToWorld(1000, 1000, 10));
}

TEST_F(CameraFixture, PlanesComeLeftRightBottomTopNearFarAndFaceInwards) {
  ViewCamera& c = camera({0, 0, 0}, {0, 90, 0});  // looking along +x
  c.nearClip = 0.5f;
  c.farClip = 100;
  auto planes = c.planes();
  // A point beyond exactly one face of the volume is behind exactly that plane.
  const Vec3 outside[6] = {{10, 0, 30}, {10, 0, -30}, {10, -30, 0}, {10, 30, 0}, {0.1f, 0, 0}, {200, 0, 0}};
  for (int face = 0; face < 6; ++face)
    for (int p = 0; p < 6; ++p)
      EXPECT_EQ(planes[p].signedDistance(outside[face]) < 0, p == face) << "point " << face << " plane " << p;
  // fov 90, square: the side planes lean at 45 degrees.
  expectNear(planes[0].normal, Vec3{1, 0, -1}.normalized());
  EXPECT_NEAR(planes[4].signedDistance({0.5f, 0, 0}), 0, 1e-4f);
  EXPECT_NEAR(planes[5].signedDistance({100, 0, 0}), 0, 1e-2f);
}

// The planes are kept until the lens changes: a move of the camera (or of its parent), a turn, a
// new field of view or viewport each give the planes of the new lens.
TEST_F(CameraFixture, PlanesFollowEveryChangeOfTheLens) {
  ViewCamera& c = camera({0, 10, -10}, {45, 0, 0});
  SceneObject& rig = c.object().scene().createObject("Rig");
  c.object().placement().setParent(&rig.placement());
  auto same = [&](const char* what) {
    const auto kept = c.planes();
    const auto fresh = c.lens().planes();
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(kept[i].normal, fresh[i].normal) << what << " plane " << i;
      EXPECT_EQ(kept[i].distance, fresh[i].distance) << what << " plane " << i;
    }
  };
  same("at first");
  same("asked again");
  c.object().placement().setPosition({3, 12, -9});
  same("moved");
  rig.placement().setEulerAngles({0, 30, 0});
  same("its parent turned");
  c.fieldOfView = 40;
  same("a narrower view");
  c.viewport = {0, 0, 0.5f, 1};
  same("half the screen");
  c.orthographic = true;
  same("orthographic");
}

TEST_F(CameraFixture, ARayFromInsideLeavesThroughTheNearestSidePlane) {
  // How an off-screen arrow finds its edge: a ray from a point in view towards a point far to
  // the right leaves through the right plane.
  ViewCamera& c = camera({0, 10, -10}, {45, 0, 0});
  auto planes = c.planes();
  Ray ray({0, 0, 0}, {1, 0, 0});
  int best = 0;
  float m = 1e30f;
  for (int i = 0; i < 4; ++i)
    if (auto d = planes[i].raycast(ray); d && *d < m) {
      m = *d;
      best = i;
    }
  EXPECT_EQ(best, 1);
  Vec3 edge = ray.at(m);
  EXPECT_NEAR(c.worldToScreen(edge).x, 1000, 0.5f);
}

TEST_F(CameraFixture, MainCameraPrefersTheTaggedOne) {
  Scene& s = world.emptyScene();
  auto& a = s.createObject("A").addPart<ViewCamera>();
  SceneObject& b = s.createObject("B");
  b.setTag("MainCamera");
  auto& bc = b.addPart<ViewCamera>();
  world.frame();
  EXPECT_EQ(mainCamera(s), &bc);
  bc.enabled = false;
  EXPECT_EQ(mainCamera(s), &a);
}

}  // namespace
