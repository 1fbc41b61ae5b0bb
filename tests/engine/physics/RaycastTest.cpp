// Ray casts: the nearest hit, triggers included, the length, layer masks and the Ignore Raycast
// default; colliders that belong to bodies; a plane test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace {
using eng::PhysicsWorld;
using eng::Ray;
using eng::Vec3;

// Along +z from the origin: a box on "Ignore Raycast" at z 2, a trigger zone at z 5, a body
// with its collider on a child at z 8, a wall on layer 8 at z 12.
constexpr const char* kRange = R"({"objects":[
  {"name":"ignored","layer":2,"position":[0,0,2],"parts":[{"type":"BoxCollider"}]},
  {"name":"zone","position":[0,0,5],"parts":[{"type":"BoxCollider","trigger":true}]},
  {"name":"crate","position":[0,0,8],"parts":[{"type":"PhysicsBody","useGravity":false}],
   "children":[{"name":"Lid","parts":[{"type":"BoxCollider","center":[0,0,0.25],"size":[1,1,0.5]}]}]},
  {"name":"wall","layer":8,"position":[0,0,12],"parts":[{"type":"BoxCollider","size":[4,4,1]}]}]})";

TEST(Raycast, NearestHitByMaskAndLength) {
  test::TestWorld world;
  world.loadText(kRange);
  auto& physics = *world.scene().system<PhysicsWorld>();
  struct Case {
    unsigned mask;
    float length;
    const char* hit;  // nullptr: nothing
    float distance;
  };
  const unsigned kAll = PhysicsWorld::kAllLayers;
  const unsigned kDefault = PhysicsWorld::kDefaultRaycastLayers;
  const Case cases[] = {
      {kDefault, PhysicsWorld::kUnlimited, "zone", 4.5f},  // through the ignored box, onto the trigger
      {kAll, PhysicsWorld::kUnlimited, "ignored", 1.5f},
      {kDefault, 4.0f, nullptr, 0},
      {kDefault, 4.6f, "zone", 4.5f},
      {1u << 8, PhysicsWorld::kUnlimited, "wall", 11.5f},
      {1u << 5, PhysicsWorld::kUnlimited, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mask) + " " + std::to_string(c.length));
    auto hit = physics.raycast(Ray({0, 0, 0}, {0, 0, 1}), c.length, c.mask);
    if (!c.hit) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
  }
}

TEST(Raycast, HitsTheChildColliderOfABodyWhereTheSceneLeftIt) {
  test::TestWorld world;
  world.loadText(kRange);
  auto& physics = *world.scene().system<PhysicsWorld>();
  world.object("zone").setActive(false);
  auto hit = physics.raycast(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "Lid");
  EXPECT_EQ(hit->collider->bodyObject().name(), "crate");
  EXPECT_NEAR(hit->distance, 8.0f, 1e-3f);  // the lid's box starts at the crate's origin
  // Moved by code, seen by the next ray without waiting for a step.
  world.object("crate").placement().setPosition({0, 0, 3});
  hit = physics.raycast(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
  // Put on Ignore Raycast, the lid lets the ray through to the wall.
  world.object("crate/Lid").setLayer(2);
  hit = physics.raycast(Ray({0, 0, 0}, {0, 0, 1}), PhysicsWorld::kUnlimited, PhysicsWorld::kDefaultRaycastLayers | (1u << 8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "wall");
}

TEST(Raycast, MeshesAndPlanes) {
  test::TestWorld world;
  world.loadText(R"({"objects":[
    {"name":"ramp","position":[0,0,10],"parts":[{"type":"MeshCollider","vertices":[[-5,0,-5],[5,0,-5],[5,5,5],[-5,5,5]],
                                                "indices":[0,2,1,0,3,2]}]},
    {"name":"ground","parts":[{"type":"PlaneCollider","infinite":true}]}]})");
  auto& physics = *world.scene().system<PhysicsWorld>();
  auto down = physics.raycast(Ray({30, 10, 30}, {0, -1, 0}));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->collider->object().name(), "ground");
  EXPECT_NEAR(down->point.y, 0, 1e-3f);
  EXPECT_NEAR(down->normal.y, 1, 1e-3f);
  auto onRamp = physics.raycast(Ray({0, 10, 10}, {0, -1, 0}));
  ASSERT_TRUE(onRamp);
  EXPECT_EQ(onRamp->collider->object().name(), "ramp");
  EXPECT_NEAR(onRamp->point.y, 2.5f, 1e-3f);
  auto plane = PhysicsWorld::raycastPlane(Ray({0, 10, 0}, {1, -1, 0}), eng::Plane({0, 1, 0}, -2));
  ASSERT_TRUE(plane);
  EXPECT_NEAR(plane->y, 2, 1e-4f);
  EXPECT_NEAR(plane->x, 8, 1e-4f);
}

}  // namespace
