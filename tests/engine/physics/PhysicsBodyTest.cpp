// Bodies: falling and resting, carrying with movePosition, mass changes, constraints, forces,
// colliders on children, copies, gravity from the scene settings, scene-file errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace {
using eng::PhysicsBody;
using eng::Vec3;

// GoogleTest builds a new fixture for each test, so no test inherits another's world. Within one
// test loadText may run several times, each call replacing the scene.
class PhysicsBodies : public ::testing::Test {
 protected:
  eng::Placement& at(const std::string& path) { return world.object(path).placement(); }
  // Dereferences what part() returns, which is null for an object without that part, so the path
  // must name an object that carries a PhysicsBody itself.
  PhysicsBody& body(const std::string& path) { return *world.object(path).part<PhysicsBody>(); }
  // Steps are 0.02 s long, as in the single world.frame(0.02) calls, so seconds(0.5) is about 25
  // frames.
  void seconds(double s) { world.run(s, 0.02); }
  test::TestWorld world;
};

// The box has its default side of 1, so with its centre at 0.5 it starts touching the ground and
// has nothing to fall.
constexpr const char* kCrateOnGround = R"({"objects":[
  {"name":"ground","parts":[{"type":"PlaneCollider","size":[40,40]}]},
  {"name":"crate","position":[0,0.5,0],"parts":[{"type":"PhysicsBody","mass":2},{"type":"BoxCollider"}]}]})";

TEST_F(PhysicsBodies, ACarriedBodyFollowsMovePositionAndFallsWhenDropped) {
  world.loadText(kCrateOnGround);
  seconds(0.5);
  PhysicsBody& crate = body("crate");
  const eng::Quat restingTurn = at("crate").rotation();
  // The grab: almost no mass, no gravity, no turning; lifted by 2.
  const float mass = crate.mass();
  // With next to no mass the torque below would spin the crate wildly if the frozen rotation let
  // it through.
  crate.setMass(0.000001f);
  crate.setUseGravity(false);
  crate.setFreezeRotation(true);
  crate.addTorque({0, 50, 0}, eng::ForceMode::Impulse);
  // The first target is a jump of 2 m, the later ones small steps. After 50 frames the target has
  // also drifted 50 * 0.05 = 2.5 in x and 50 * 0.02 = 1 in z.
  Vec3 target = at("crate").position() + Vec3{0, 2, 0};
  for (int i = 0; i < 50; ++i) {
    target = target + Vec3{0.05f, 0, 0.02f};
    crate.movePosition(target);
    world.frame(0.02);
    // Checked in each frame, the first included, so movePosition has to arrive within one step
    // however far the target is; a body that eased towards it would fail at frame 0.
    EXPECT_NEAR(distance(at("crate").position(), target), 0, 1e-4f) << "frame " << i;
  }
  EXPECT_LT(eng::angle(at("crate").rotation(), restingTurn), 0.01f);
  // The drop: everything back as it was; it falls from where it was carried and lands.
  crate.setFreezeRotation(false);
  crate.setUseGravity(true);
  crate.setMass(mass);
  EXPECT_EQ(crate.mass(), 2.0f);
  const float carriedAt = at("crate").position().y;
  world.frame(0.02);
  world.frame(0.02);
  EXPECT_LT(at("crate").position().y, carriedAt);
  EXPECT_LT(crate.velocity().y, 0);
  // Falling the 2 m back takes about 0.64 s, which leaves the rest of the time to settle.
  seconds(2);
  EXPECT_NEAR(at("crate").position().y, 0.5f, 0.05f);
  EXPECT_NEAR(at("crate").position().x, target.x, 0.05f);  // no push of its own
}

TEST_F(PhysicsBodies, AnObjectMovedByCodeTeleportsItsBody) {
  world.loadText(kCrateOnGround);
  seconds(0.5);
  // Only the placement is written here, not the body. The next frame has to take the new position
  // over instead of writing the body's old one back.
  at("crate").setPosition({3, 4, -2});
  world.frame(0.02);
  EXPECT_NEAR(at("crate").position().x, 3, 1e-3f);
  EXPECT_NEAR(at("crate").position().z, -2, 1e-3f);
  // Already lower after a single step: the crate had come to rest, and the move must set it
  // falling again.
  EXPECT_LT(at("crate").position().y, 4);
  seconds(2);
  EXPECT_NEAR(at("crate").position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsBodies, ConstraintsHoldTheFrozenAxes) {
  struct Case {
    const char* body;
    Vec3 startVelocity;
    Vec3 expectedMove;  // roughly, after 1 s; NaN = free to change
  };
  // NaN compares false with everything, so an EXPECT_NEAR against it could not pass; the loop
  // below skips such an axis instead.
  const float kFree = std::nanf("");
  // The drag case has to stay last, because the checks after the loop read the world it leaves
  // behind. The third case keeps gravity on, so there the frozen y axis alone holds the body up.
  const Case cases[] = {
      {R"({"type":"PhysicsBody","useGravity":false})", {2, 0, 1}, {2, 0, 1}},
      {R"({"type":"PhysicsBody","useGravity":false,"freezePosition":[true,false,false]})", {2, 0, 1}, {0, 0, 1}},
      {R"({"type":"PhysicsBody","freezePosition":[false,true,false]})", {0, 0, 0}, {0, 0, 0}},
      {R"({"type":"PhysicsBody","drag":5,"useGravity":false})", {2, 0, 0}, {kFree, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // There is no ground in this scene, so contact cannot disturb the measured movement.
    world.loadText(std::string(R"({"objects":[{"name":"b","position":[0,10,0],"parts":[)") + c.body +
                   R"(,{"type":"SphereCollider"}]}]})");
    body("b").setVelocity(c.startVelocity);
    seconds(1);
    const Vec3 moved = at("b").position() - Vec3{0, 10, 0};
    for (int axis = 0; axis < 3; ++axis)
      if (!std::isnan(c.expectedMove[axis])) {
        EXPECT_NEAR(moved[axis], c.expectedMove[axis], 0.05f) << axis;
      }
  }
  // Drag slows: less than the 2 m a free body travels, but it moves.
  EXPECT_GT(at("b").position().x, 0.1f);
  // A speed of 2 m/s decaying at a rate of 5 per second covers about 2 / 5 = 0.4 m, well between
  // the two bounds.
  EXPECT_LT(at("b").position().x, 1.0f);
}

TEST_F(PhysicsBodies, FrozenRotationIgnoresTorqueAndSpin) {
  world.loadText(R"({"objects":[{"name":"b","parts":[{"type":"PhysicsBody","useGravity":false,"freezeRotation":true},
                                                   {"type":"BoxCollider"}]},
                                {"name":"free","position":[5,0,0],"parts":[{"type":"PhysicsBody","useGravity":false},
                                                   {"type":"BoxCollider"}]}]})");
  // Both bodies get the same spin and torque. The free one is the control: it shows that the kick
  // would have turned the frozen one too.
  for (const char* name : {"b", "free"}) {
    body(name).setAngularVelocity({0, 3, 0});
    body(name).addTorque({5, 0, 0}, eng::ForceMode::Impulse);
  }
  seconds(0.5);
  EXPECT_LT(eng::angle(at("b").rotation(), eng::Quat::identity()), 0.01f);
  // The angle is in degrees: no two rotations are 10 radians apart.
  EXPECT_GT(eng::angle(at("free").rotation(), eng::Quat::identity()), 10.0f);
}

TEST_F(PhysicsBodies, ForcesAndImpulsesChangeVelocityByMass) {
  world.loadText(R"({"objects":[{"name":"b","parts":[{"type":"PhysicsBody","mass":2,"useGravity":false},
                                                   {"type":"SphereCollider"}]}]})");
  world.frame(0.02);
  PhysicsBody& b = body("b");
  b.addForce({4, 0, 0}, eng::ForceMode::Impulse);  // 4 N·s on 2 kg
  // No frame has run since the call, so an impulse must show in the velocity at once, while the
  // continuous force below waits for the step: 100 * 0.02 / 2 = 1 m/s.
  EXPECT_NEAR(b.velocity().x, 2, 1e-4f);
  b.addForce({0, 100, 0});  // 100 N over one 0.02 s step on 2 kg
  world.frame(0.02);
  EXPECT_NEAR(b.velocity().y, 1, 1e-3f);
  world.frame(0.02);
  EXPECT_NEAR(b.velocity().y, 1, 1e-3f);  // a continuous force lasts one step
  // VelocityChange leaves mass out: 3 stays 3 m/s, where an impulse of 3 on 2 kg would give 1.5.
  b.addForce({0, 0, 3}, eng::ForceMode::VelocityChange);
  EXPECT_NEAR(b.velocity().z, 3, 1e-4f);
}

TEST_F(PhysicsBodies, ACollidersOnAChildShapesItsParentsBody) {
  // The root carries the body; its only collider hangs 1 m below it on a child.
  world.loadText(R"({"objects":[
    {"name":"ground","parts":[{"type":"PlaneCollider","size":[40,40]}]},
    {"name":"lamp","position":[0,4,0],"parts":[{"type":"PhysicsBody"}],
     "children":[{"name":"Shade","position":[0,-1,0],"parts":[{"type":"BoxCollider","center":[0,-0.25,0],"size":[1,0.5,1]}]}]}]})");
  seconds(2);
  // The box's underside is 1 + 0.25 + 0.25 = 1.5 m below the root, so the lamp rests with its root
  // at that height.
  EXPECT_NEAR(at("lamp").position().y, 1.5f, 0.05f);
  // A collider on a child reports the body of its ancestor, and bodyObject() the object carrying
  // that body, not the child.
  EXPECT_EQ(world.object("lamp/Shade").part<eng::BoxCollider>()->body(), &body("lamp"));
  EXPECT_EQ(&world.object("lamp/Shade").part<eng::BoxCollider>()->bodyObject(), &world.object("lamp"));
}

TEST_F(PhysicsBodies, ScaledObjectsHaveScaledShapes) {
  world.loadText(R"({"objects":[
    {"name":"ground","parts":[{"type":"PlaneCollider","size":[40,40]}]},
    {"name":"big","position":[0,3,0],"scale":[2,3,2],"parts":[{"type":"PhysicsBody"},{"type":"BoxCollider"}]}]})");
  seconds(2);
  // Scaled by 3 in y, the unit box is 3 m high and rests with its centre at 1.5.
  EXPECT_NEAR(at("big").position().y, 1.5f, 0.05f);
  // Shrinking the resting box leaves its underside at 1.5 - 0.5 = 1 m above the ground, so the new
  // scale must both reshape the body and let it fall again.
  at("big").setLocalScale({1, 1, 1});
  seconds(1.5);
  EXPECT_NEAR(at("big").position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsBodies, CopiesHaveBodiesOfTheirOwn) {
  world.loadText(R"({"objects":[{"name":"ground","parts":[{"type":"PlaneCollider","size":[40,40]}]},
                                {"name":"crate","position":[0,0.5,0],"parts":[{"type":"PhysicsBody"},{"type":"BoxCollider"}]}]})");
  world.frame(0.02);
  auto* physics = world.scene().system<eng::PhysicsWorld>();
  eng::SceneObject& copy = world.scene().instantiate(world.object("crate"), Vec3{3, 5, 0});
  EXPECT_EQ(copy.name(), "crate(Clone)");
  seconds(2);
  // The ground has a collider but no body, so only the crate and its copy count.
  EXPECT_EQ(physics->bodyCount(), 2u);
  EXPECT_NEAR(copy.placement().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(at("crate").position().y, 0.5f, 0.05f);
  world.scene().destroy(copy);
  // The counts are read after a further frame, then hold one body and two colliders: the crate's
  // and the ground's.
  world.frame(0.02);
  EXPECT_EQ(physics->bodyCount(), 1u);
  EXPECT_EQ(physics->colliderCount(), 2u);
}

TEST_F(PhysicsBodies, TheSameSceneRunsTheSameWay) {
  // A small pile: boxes dropped onto each other tumble the same way in every run.
  std::string pile = R"({"objects":[{"name":"ground","parts":[{"type":"PlaneCollider","size":[40,40]}]})";
  // Each box starts 1 m above the one before, shifted by less than its own width, so they land on
  // each other off centre and topple. Box 5, for example, starts at (0.6, 6, 0.2).
  for (int i = 0; i < 12; ++i) {
    char box[200];
    // snprintf cuts off what does not fit, which would leave broken JSON; a longer template needs
    // a larger buffer.
    std::snprintf(box, sizeof box,
                  R"(,{"name":"b%d","position":[%g,%d,%g],"euler":[10,20,30],
                      "parts":[{"type":"PhysicsBody"},{"type":"BoxCollider"}]})",
                  i, 0.3 * (i % 3), 1 + i, 0.2 * (i % 4));
    pile += box;
  }
  pile += "]}";
  std::vector<Vec3> first;
  // The first run records the positions, the second loads the same text again and compares.
  for (int run = 0; run < 2; ++run) {
    world.loadText(pile);
    seconds(3);
    // Counts bodies only, as the recording did, so the comparison relies on forEachObject visiting
    // the objects in the same order in both runs.
    int i = 0;
    world.scene().forEachObject([&](eng::SceneObject& o) {
      if (!o.part<PhysicsBody>()) return;
      const Vec3 p = o.placement().position();
      if (run == 0) first.push_back(p);
      else EXPECT_EQ(p, first[static_cast<std::size_t>(i++)]) << o.name();
    });
    ASSERT_EQ(first.size(), 12u);
  }
}

TEST_F(PhysicsBodies, GravityComesFromTheSceneSettings) {
  world.loadText(R"({"settings":{"gravity":[0,-2,0]},
                     "objects":[{"name":"b","position":[0,10,0],"parts":[{"type":"PhysicsBody"},{"type":"SphereCollider"}]}]})");
  EXPECT_EQ(world.scene().system<eng::PhysicsWorld>()->gravity(), (Vec3{0, -2, 0}));
  seconds(1);
  EXPECT_NEAR(body("b").velocity().y, -2, 0.05f);
  // A value of the wrong type must stop the load, not fall back to the default gravity.
  EXPECT_THROW(world.loadText(R"({"settings":{"gravity":"down"},"objects":[]})"), eng::ContentError);
}

// What falls off the edge of the world is removed once below the fall limit; what stands there by
// code (a kinematic body), what rests there (gravity off) and what lies on the ground stay.
TEST_F(PhysicsBodies, ADynamicBodyBelowTheFallLimitGoesWithItsObject) {
  // The ground reaches only 5 m from the centre, so the object at x = 30 misses it. The last two
  // start below the limit already and must survive for being kinematic or free of gravity.
  world.loadText(R"({"settings":{"fallLimit":-20},"objects":[
    {"name":"ground","parts":[{"type":"PlaneCollider","size":[10,10]}]},
    {"name":"overTheEdge","position":[30,2,0],"parts":[{"type":"PhysicsBody"},{"type":"SphereCollider"}],
     "children":[{"name":"part"}]},
    {"name":"onTheGround","position":[0,2,0],"parts":[{"type":"PhysicsBody"},{"type":"SphereCollider"}]},
    {"name":"heldDown","position":[30,-50,0],"parts":[{"type":"PhysicsBody","isKinematic":true},{"type":"SphereCollider"}]},
    {"name":"parked","position":[-30,-500,0],"parts":[{"type":"PhysicsBody","useGravity":false},{"type":"SphereCollider"}]}]})");
  EXPECT_EQ(world.scene().system<eng::PhysicsWorld>()->fallLimit(), -20);
  // This reference turns false once its object is destroyed, so it can be asked after the removal.
  const eng::Ref<eng::SceneObject> falling(world.object("overTheEdge"));
  seconds(1.9);  // 2 m up: 22 m down takes about 2.1 s
  EXPECT_TRUE(falling);
  // After 2.3 s the free fall is about 26 m, past the 22 m to the limit.
  seconds(0.4);
  EXPECT_FALSE(falling);
  EXPECT_EQ(world.scene().find("overTheEdge/part"), nullptr);
  EXPECT_NE(world.scene().find("onTheGround"), nullptr);
  EXPECT_NE(world.scene().find("heldDown"), nullptr);
  EXPECT_NE(world.scene().find("parked"), nullptr) << "resting down there, not falling";
  std::size_t fellOut = 0;
  // Counted rather than merely found, so a second report for the same object would show.
  for (const auto& e : world.log().entries()) fellOut += e.event == "fell-out" && e.fields && (*e.fields)["object"] == "overTheEdge";
  EXPECT_EQ(fellOut, 1u);
  EXPECT_THROW(world.loadText(R"({"settings":{"fallLimit":"deep"},"objects":[]})"), eng::ContentError);

  world.loadText(R"({"objects":[{"name":"b","position":[0,0,0],"parts":[{"type":"PhysicsBody"},{"type":"SphereCollider"}]}]})");
  // A scene without the setting gets the default; the -20 of the scene before must not linger.
  EXPECT_EQ(world.scene().system<eng::PhysicsWorld>()->fallLimit(), eng::PhysicsWorld::kDefaultFallLimit);
}

// Each part has a single mistake, so no other error can cause the throw. In the mesh, index 3
// points past three vertices numbered 0 to 2.
TEST_F(PhysicsBodies, MisspeltOrWrongPartValuesAreContentErrors) {
  const char* bad[] = {
      R"({"type":"BoxCollider","sise":[1,1,1]})",
      R"({"type":"SphereCollider","radius":-1})",
      R"({"type":"CapsuleCollider","direction":"w"})",
      R"({"type":"MeshCollider","vertices":[[0,0,0],[1,0,0],[0,0,1]],"indices":[0,1,3]})",
      R"({"type":"PhysicsBody","freezeRotation":"yes"})",
      R"({"type":"PhysicsBody","mass":0})",
  };
  for (const char* part : bad) {
    SCOPED_TRACE(part);
    // The same world is used for each case, so a failed load must leave it able to load again.
    EXPECT_THROW(world.loadText(std::string(R"({"objects":[{"name":"o","parts":[)") + part + "]}]}"), eng::ContentError);
  }
}

}  // namespace
