// 2D physics: point queries, falling, carrying by movePosition with gravity scale 0.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "support/TestWorld.h"

namespace {

// Loads the same small 2D scene for each test and checks point queries and body movement in it.
// The first test asks the 2D physics world which collider lies under given points. The second lets
// the ball fall, carries it by position and drops it again, and reads the result back from its
// placement.
constexpr const char* kTable = R"({"objects":[
  {"name":"floor","position":[0,-0.5,0],"parts":[{"type":"BoxCollider2D","size":[20,1]}]},
  {"name":"ball","position":[2,3,0],"parts":[{"type":"PhysicsBody2D"},{"type":"CircleCollider2D","radius":0.5}]},
  {"name":"crate","position":[-2,0.5,0],"parts":[{"type":"PhysicsBody2D","mass":3},{"type":"BoxCollider2D"}],
   "children":[{"name":"Handle","position":[0,1,0],"parts":[{"type":"BoxCollider2D","size":[0.2,0.4]}]}]}]})";

TEST(Physics2D, PointQueriesFindTheColliderUnderThePoint) {
  test::TestWorld world;
  world.loadText(kTable);
  auto& physics = *world.scene().system<eng::Physics2DWorld>();
  struct Case {
    eng::Vec2 point;
    const char* found;
  };
  // The ball's radius is 0.5, so a point 0.4 from its centre hits and one 0.6 away misses. Handle
  // sits at y = 0.5 + 1 = 1.5 and is 0.4 high, so it spans 1.3 to 1.7 and holds 1.6.
  const Case cases[] = {
      {{2, 3}, "ball"},       {{2.4f, 3}, "ball"}, {{2.6f, 3}, nullptr}, {{0, -0.9f}, "floor"},
      {{-2, 1.6f}, "Handle"}, {{-2, 0.5f}, "crate"}, {{9, 9}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    eng::Collider2D* hit = physics.overlapPoint(c.point);
    if (!c.found) {
      EXPECT_EQ(hit, nullptr);
      continue;
    }
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object().name(), c.found);
  }
  // Handle has no body of its own, so its collider answers with the body of its parent.
  EXPECT_EQ(physics.overlapPoint({-2, 1.6f})->body(), world.object("crate").part<eng::PhysicsBody2D>());
}

TEST(Physics2D, BodiesFallAndCanBeCarried) {
  test::TestWorld world;
  world.loadText(kTable);
  world.run(2, 0.02);
  eng::Placement& ball = world.object("ball").placement();
  EXPECT_NEAR(ball.position().y, 0.5f, 0.05f);
  EXPECT_NEAR(ball.position().z, 0, 1e-6f);
  // The 2D grab: light, no gravity, no turning, moved by position.
  auto& body = *world.object("ball").part<eng::PhysicsBody2D>();
  body.setMass(0.0001f);
  body.setGravityScale(0);
  body.setFreezeRotation(true);
  for (int i = 0; i < 20; ++i) {
    body.movePosition({0.1f * static_cast<float>(i), 4});
    world.frame(0.02);
  }
  // The last pass has i = 19, so the last target is x = 1.9.
  EXPECT_NEAR(ball.position().x, 1.9f, 1e-3f);
  EXPECT_NEAR(ball.position().y, 4, 1e-3f);
  body.setMass(1);
  body.setGravityScale(1);
  body.setFreezeRotation(false);
  world.run(2, 0.02);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.05f);
  EXPECT_EQ(world.scene().system<eng::Physics2DWorld>()->overlapPoint({ball.position().x, 0.5f})->object().name(),
            "ball");
}

}  // namespace
