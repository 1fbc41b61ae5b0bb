// Queries never change the simulation: two copies of one scene run the same frames and the same
// moves by code, one of them also asks ray casts and point queries between the steps (after a
// move by code, after a copy came in, after an object came back); every placement ends the same,
// to the bit. The questions still see the scene as it is at the time they are asked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace {
using eng::Ray;
using eng::Vec3;

// A heap of crates and balls tumbling onto a ramp and a floor, a kinematic paddle that code moves,
// a static post that code moves, a spare crate that comes and goes; in 2D, a stack of boxes.
constexpr const char* kHeap = R"({"objects":[
  {"name":"floor","parts":[{"type":"PlaneCollider","size":[30,30]}]},
  {"name":"ramp","position":[0,1,0],"euler":[0,0,20],"parts":[{"type":"BoxCollider","size":[6,0.4,6]}]},
  {"name":"post","position":[2,1,2],"parts":[{"type":"BoxCollider","size":[0.5,2,0.5]}]},
  {"name":"paddle","position":[-2,0.6,0],"parts":[{"type":"PhysicsBody","isKinematic":true},{"type":"BoxCollider","size":[0.3,1,3]}]},
  {"name":"spare","active":false,"position":[0.2,6,0.1],"parts":[{"type":"PhysicsBody"},{"type":"BoxCollider"}]},
  {"name":"c0","position":[0,3,0],"euler":[10,20,30],"parts":[{"type":"PhysicsBody"},{"type":"BoxCollider"}]},
  {"name":"c1","position":[0.3,4.2,0.2],"euler":[40,5,0],"parts":[{"type":"PhysicsBody"},{"type":"BoxCollider","size":[0.8,0.5,1.2]}]},
  {"name":"c2","position":[-0.4,5.3,-0.3],"parts":[{"type":"PhysicsBody","mass":3},{"type":"SphereCollider","radius":0.4}]},
  {"name":"c3","position":[0.5,6.4,-0.2],"euler":[0,45,45],"parts":[{"type":"PhysicsBody"},{"type":"CapsuleCollider","radius":0.3,"height":1.4}]},
  {"name":"c4","position":[-0.2,7.5,0.4],"parts":[{"type":"PhysicsBody","mass":0.5},{"type":"BoxCollider"}],
   "children":[{"name":"Knob","position":[0,0.6,0],"parts":[{"type":"SphereCollider","radius":0.25}]}]},
  {"name":"c5","position":[0.1,8.6,-0.1],"euler":[30,0,60],"parts":[{"type":"PhysicsBody"},{"type":"BoxCollider"}]},
  {"name":"shelf","position":[0,-0.5,5],"parts":[{"type":"BoxCollider2D","size":[20,1]}]},
  {"name":"b0","position":[0,1,5],"parts":[{"type":"PhysicsBody2D"},{"type":"BoxCollider2D"}]},
  {"name":"b1","position":[0.3,2.1,5],"parts":[{"type":"PhysicsBody2D"},{"type":"BoxCollider2D"}]},
  {"name":"b2","position":[-0.2,3.2,5],"parts":[{"type":"PhysicsBody2D"},{"type":"CircleCollider2D","radius":0.5}]},
  {"name":"peg","position":[1.5,0.5,5],"parts":[{"type":"BoxCollider2D","size":[0.3,1]}]},
  {"name":"carried","position":[-3,2,5],"parts":[{"type":"PhysicsBody2D","gravityScale":0},{"type":"CircleCollider2D","radius":0.3}]},
  {"name":"spare2D","active":false,"position":[0.1,4,5],"parts":[{"type":"PhysicsBody2D"},{"type":"BoxCollider2D"}]}]})";

// Where every object stands, in scene order.
std::vector<Vec3> positions(const eng::Scene& scene) {
  std::vector<Vec3> out;
  scene.forEachObject([&](eng::SceneObject& o) {
    out.push_back(o.placement().position());
    const eng::Quat q = o.placement().rotation();
    out.push_back({q.x, q.y, q.z});
  });
  return out;
}

// Runs the heap for three seconds with the same changes by code each frame; `ask` is called
// between them (as a behaviour asks in its tick, and another changes things after it).
std::vector<Vec3> runHeap(const std::function<void(test::TestWorld&)>& ask) {
  test::TestWorld world;
  world.loadText(kHeap);
  for (int frame = 0; frame < 150; ++frame) {
    const float t = 0.02f * static_cast<float>(frame);
    world.object("paddle").placement().setPosition({-2 + 0.02f * t * 60, 0.6f, 0});
    if (frame < 80) world.object("carried").part<eng::PhysicsBody2D>()->movePosition({-3 + 0.05f * t * 60, 1.2f});
    ask(world);
    if (frame == 40) {
      world.object("post").placement().setPosition({1.5f, 1, 1});
      world.object("peg").placement().setPosition({0.8f, 0.5f, 5});
    }
    if (frame == 60) {
      world.object("spare").setActive(true);
      world.object("spare2D").setActive(true);
    }
    if (frame == 70) {
      world.scene().instantiate(world.object("c1"), Vec3{0.1f, 7, 0.2f});
      world.scene().instantiate(world.object("b1"), Vec3{0.2f, 5, 5});
    }
    if (frame == 90) world.object("spare").setActive(false);
    if (frame == 100) world.object("spare").setActive(true);
    world.frame(0.02);
  }
  return positions(world.scene());
}

void askAround(test::TestWorld& world) {
  auto& physics = *world.scene().system<eng::PhysicsWorld>();
  for (float x = -3; x <= 3; x += 0.5f) {
    physics.raycast(Ray({x, 10, 0.1f}, {0, -1, 0}));
    physics.raycast(Ray({-6, 0.5f, x}, {1, 0, 0}), 12, eng::PhysicsWorld::kAllLayers);
  }
  auto& flat = *world.scene().system<eng::Physics2DWorld>();
  for (float x = -1; x <= 1; x += 0.25f) flat.overlapPoint({x, 1.5f});
}

TEST(ReadOnlyQueries, AskingBetweenStepsChangesNothing) {
  const auto quiet = runHeap([](test::TestWorld&) {});
  const auto asked = runHeap(askAround);
  ASSERT_EQ(quiet.size(), asked.size());
  std::size_t differ = 0;
  for (std::size_t i = 0; i < quiet.size(); ++i)
    differ += !(quiet[i].x == asked[i].x && quiet[i].y == asked[i].y && quiet[i].z == asked[i].z);
  EXPECT_EQ(differ, 0u) << "of " << quiet.size() << " values";
}

// What a query sees is the scene at the moment it asks: a copy made this frame, an object moved
// or shrunk by code, a collider that was switched on, all before any step ran.
TEST(ReadOnlyQueries, SeeTheSceneAsItIsBeforeTheNextStep) {
  test::TestWorld world;
  world.loadText(kHeap);
  world.frame(0.02);
  auto& physics = *world.scene().system<eng::PhysicsWorld>();
  const Ray down({6, 10, 6}, {0, -1, 0});
  ASSERT_EQ(physics.raycast(down)->collider->object().name(), "floor");

  eng::SceneObject& copy = world.scene().instantiate(world.object("c0"), Vec3{6, 3, 6});
  auto hit = physics.raycast(down);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), &copy);
  EXPECT_NEAR(hit->point.y, 3.5f, 1e-3f);

  copy.placement().setLocalScale({1, 3, 1});
  EXPECT_NEAR(physics.raycast(down)->point.y, 4.5f, 1e-3f) << "a scale changed by code";
  copy.part<eng::BoxCollider>()->setSize({1, 2, 1});
  EXPECT_NEAR(physics.raycast(down)->point.y, 6, 1e-3f) << "a size changed by code";
  copy.placement().setPosition({6, 1, 6});
  EXPECT_NEAR(physics.raycast(down)->point.y, 4, 1e-3f) << "a move by code";
  copy.setActive(false);
  EXPECT_EQ(physics.raycast(down)->collider->object().name(), "floor");
  copy.setActive(true);
  EXPECT_EQ(&physics.raycast(down)->collider->object(), &copy);

  auto& flat = *world.scene().system<eng::Physics2DWorld>();
  world.object("b2").placement().setPosition({7, 7, 5});
  ASSERT_NE(flat.overlapPoint({7.3f, 7}), nullptr);
  EXPECT_EQ(flat.overlapPoint({7.3f, 7})->object().name(), "b2");
  world.object("b2").part<eng::CircleCollider2D>()->setRadius(0.2f);
  EXPECT_EQ(flat.overlapPoint({7.3f, 7}), nullptr);
}

}  // namespace
