// Navigation: the mesh from walkable colliders carved by obstacles, agents walking, standing,
// resuming, stopping short, turning, following their objects, and walkers entering zones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Collider.h"
#include "support/TestWorld.h"

namespace {
using eng::NavAgent;
using eng::Vec3;

// Stops its agent when it enters a zone named "castle", as walkers that reach their target do.
class Stopper : public eng::Behaviour {
 public:
  int entered = 0;
  std::string zone;
  void zoneEnter(eng::Collider& other) override {
    if (other.object().name() != "castle") return;
    ++entered;
    zone = other.object().name();
    object().part<NavAgent>()->speed = 0;
  }
};

void registerStopper(eng::Registry& r) { r.add<Stopper>("Stopper"); }

// A 30 m square field with a 12 m wall across its middle, and one walker south of the wall.
std::string field(const std::string& walker = R"("parts":[{"type":"NavAgent","speed":3}])", const std::string& more = "") {
  return R"({"objects":[
    {"name":"ground","parts":[{"type":"PlaneCollider","size":[30,30],"walkable":true}]},
    {"name":"wall","position":[0,1,0],"parts":[{"type":"BoxCollider","size":[12,2,1]}]},
    {"name":"walker","position":[0,0,-5],)" +
         walker + "}" + more + "]}";
}

class Navigation : public ::testing::Test {
 protected:
  NavAgent& agent(const std::string& path = "walker") { return *world.object(path).part<NavAgent>(); }
  Vec3 where(const std::string& path = "walker") { return world.object(path).placement().position(); }
  eng::NavSystem& nav() { return *world.scene().system<eng::NavSystem>(); }
  test::TestWorld world{registerStopper};
};

TEST_F(Navigation, AnAgentWalksAroundAnObstacleToItsDestination) {
  world.loadText(field());
  ASSERT_TRUE(nav().hasMesh());
  // The mesh keeps clear of the wall: the way north goes round one of its ends.
  auto path = nav().findPath({0, 0, -5}, {0, 0, 5});
  ASSERT_GE(path.size(), 3u);
  float widest = 0;
  for (Vec3 p : path) widest = std::max(widest, std::fabs(p.x));
  EXPECT_GT(widest, 6.0f);

  agent().setDestination({0, 0, 5});
  float farthestOut = 0;
  for (int i = 0; i < 60 * 15 && distance(where(), {0, 0, 5}) > 0.2f; ++i) {
    world.frame();
    const Vec3 p = where();
    farthestOut = std::max(farthestOut, std::fabs(p.x));
    ASSERT_FALSE(std::fabs(p.x) < 6.0f && std::fabs(p.z) < 0.5f) << "through the wall at " << p.x << ", " << p.z;
  }
  EXPECT_NEAR(distance(where(), {0, 0, 5}), 0, 0.2f);
  EXPECT_GT(farthestOut, 6.0f);
  EXPECT_NEAR(agent().remainingDistance(), 0, 0.3f);
}

// A walker sent straight at an agent standing in its way steers round it; one that does not
// avoid others keeps to its line and pushes into it, never through it.
TEST_F(Navigation, AnAgentThatDoesNotAvoidOthersKeepsToItsLine) {
  for (bool avoids : {true, false}) {
    SCOPED_TRACE(avoids);
    world.loadText(field(std::string(R"("parts":[{"type":"NavAgent","speed":3,"radius":0.4,"avoidsOthers":)") +
                             (avoids ? "true" : "false") + "}]",
                         R"(,{"name":"stander","position":[0,0,-9],"parts":[{"type":"NavAgent","speed":0,"radius":0.4}]})"));
    world.object("walker").placement().setPosition({0, 0, -13});
    world.frame();
    agent().setDestination({0, 0, -5});
    float widest = 0, closest = 100;
    for (int i = 0; i < 60 * 3; ++i) {
      world.frame();
      if (where().z > where("stander").z) break;
      widest = std::max(widest, std::fabs(where().x - where("stander").x));
      closest = std::min(closest, distance(where(), where("stander")));
    }
    if (avoids) {
      EXPECT_GT(widest, 0.3f) << "it steers round";
    } else {
      EXPECT_LT(widest, 0.1f) << "it keeps to its line";
      EXPECT_GT(closest, 0.4f) << "but not through the other";
    }
  }
}

TEST_F(Navigation, SpeedZeroStandsAndTheOldSpeedResumes) {
  world.loadText(field());
  agent().setDestination({-12, 0, -5});  // straight along the open field
  world.run(0.5);
  agent().speed = 0;
  world.frame();
  const Vec3 stoodAt = where();
  world.run(1);
  EXPECT_NEAR(distance(where(), stoodAt), 0, 0.02f);
  EXPECT_NEAR(agent().velocity().length(), 0, 1e-3f);
  agent().speed = 3;
  world.run(1);
  EXPECT_GT(distance(where(), stoodAt), 2.0f);
  EXPECT_NEAR(agent().velocity().length(), 3, 0.2f);
  // It faces where it walks (-x).
  EXPECT_NEAR(world.object("walker").placement().forward().x, -1, 0.05f);
}

TEST_F(Navigation, AWalkerEntersTheZoneAroundItsTarget) {
  world.loadText(field(R"("parts":[{"type":"NavAgent","speed":3},{"type":"PhysicsBody","isKinematic":true},
                                    {"type":"CapsuleCollider","center":[0,1,0],"radius":0.4,"height":1.8}],
                          "behaviours":[{"class":"Stopper"}])",
                       R"(,{"name":"castle","position":[-10,1,-5],
                           "parts":[{"type":"BoxCollider","size":[4,2,4],"trigger":true}]})"));
  agent().setDestination({-10, 0, -5});
  world.run(4);
  auto& stopper = *world.object("walker").behaviour<Stopper>();
  EXPECT_EQ(stopper.entered, 1);
  EXPECT_EQ(stopper.zone, "castle");
  // It stopped at the edge of the zone, where it entered.
  EXPECT_NEAR(where().x, -7.6f, 0.4f);
}

TEST_F(Navigation, AgentsJoinOnTheMeshAndFollowTheirObjects) {
  world.loadText(field(R"("parts":[{"type":"NavAgent"}])", R"(,{"name":"flyer","position":[4,3,-8],"parts":[{"type":"NavAgent"}]})"));
  EXPECT_EQ(nav().agentCount(), 2u);
  // Put on the nearest mesh point when it joined.
  EXPECT_NEAR(where("flyer").y, 0, 0.05f);
  EXPECT_TRUE(agent("flyer").isOnNavMesh());
  // Moved by code: the agent goes with its object and walks on from there.
  world.object("walker").placement().setPosition({10, 0, 10});
  agent().setDestination({10, 0, 5});
  world.run(3);
  EXPECT_NEAR(distance(where(), {10, 0, 5}), 0, 0.3f);
  // Inactive agents leave the crowd; a copy walks on its own.
  world.object("flyer").setActive(false);
  EXPECT_EQ(nav().agentCount(), 1u);
  eng::SceneObject& copy = world.scene().instantiate(world.object("walker"), Vec3{-10, 0, 10});
  EXPECT_EQ(nav().agentCount(), 2u);
  copy.part<NavAgent>()->setDestination({-10, 0, 5});
  world.run(3);
  EXPECT_NEAR(distance(copy.placement().position(), {-10, 0, 5}), 0, 0.3f);
  EXPECT_NEAR(distance(where(), {10, 0, 5}), 0, 0.3f);
}

TEST_F(Navigation, ABaseOffsetHoldsTheObjectThatFarAboveTheMesh) {
  world.loadText(field(R"("position":[0,1,-5],"parts":[{"type":"NavAgent","speed":3,"baseOffset":1}])"));
  EXPECT_NEAR(where().y, 1, 0.05f);
  agent().setDestination({-10, 0, -10});
  world.run(2);
  EXPECT_NEAR(where().y, 1, 0.05f);
  EXPECT_LT(where().x, -3);
  // Put somewhere by code, it finds the mesh below its origin and stands that far above it again.
  world.object("walker").placement().setPosition({5, 3, -12});
  world.frame();
  EXPECT_NEAR(where().y, 1, 0.05f);
  EXPECT_NEAR(where().x, 5, 0.05f);
}

TEST_F(Navigation, StoppingDistanceAndTimeScale) {
  world.loadText(field(R"("parts":[{"type":"NavAgent","speed":3,"stoppingDistance":2}])"));
  agent().setDestination({-10, 0, -5});
  world.run(6);
  EXPECT_NEAR(distance(where(), {-10, 0, -5}), 2, 0.4f);
  // At a tiny time scale agents practically stop.
  agent().stoppingDistance = 0;
  agent().setDestination({10, 0, -5});
  world.runtime->clock().timeScale = 1e-6f;
  const Vec3 before = where();
  world.run(2);
  EXPECT_LT(distance(where(), before), 1e-3f);
  world.runtime->clock().timeScale = 1;
}

TEST_F(Navigation, SettingsShapeTheMeshAndMisspeltOnesAreContentErrors) {
  // Walkers 3 m wide do not fit between two walls 2 m apart.
  const std::string corridor = R"({"name":"ground","parts":[{"type":"PlaneCollider","size":[20,20],"walkable":true}]},
      {"name":"left","position":[-6,1,0],"parts":[{"type":"BoxCollider","size":[10,2,1]}]},
      {"name":"right","position":[6,1,0],"parts":[{"type":"BoxCollider","size":[10,2,1]}]})";
  world.loadText(R"({"objects":[)" + corridor + "]}");
  EXPECT_FALSE(nav().findPath({0, 0, -5}, {0, 0, 5}).empty());
  world.loadText(R"({"settings":{"navigation":{"agentRadius":1.5}},"objects":[)" + corridor + "]}");
  auto path = nav().findPath({0, 0, -5}, {0, 0, 5});
  EXPECT_TRUE(path.empty() || distance(path.back(), {0, 0, 5}) > 1.0f);
  EXPECT_THROW(world.loadText(R"({"settings":{"navigation":{"agentRadios":1}},"objects":[]})"), eng::ContentError);
  EXPECT_THROW(world.loadText(R"({"objects":[{"name":"a","parts":[{"type":"NavAgent","sped":2}]}]})"), eng::ContentError);
}

// A slow walker heading for one that stands: kept at a distance by the separation between walkers,
// or, with none, walking up to it.
struct Approach {
  const char* separation;
  float nearerThan, fartherThan;
};
class SlowApproach : public ::testing::TestWithParam<Approach> {};

TEST_P(SlowApproach, TheSeparationHoldsASlowWalkerOffOrLetsItWalkUp) {
  test::TestWorld world;
  world.loadText(std::string(R"({"objects":[
    {"name":"ground","parts":[{"type":"PlaneCollider","size":[30,30],"walkable":true}]},
    {"name":"standing","position":[0,0,5],"parts":[{"type":"NavAgent","speed":0,"radius":0.4}]},
    {"name":"walker","position":[0,0,-8],"parts":[{"type":"NavAgent","speed":0.6,"radius":0.4,"separation":)") +
                 GetParam().separation + "}]}]}");
  world.frame();
  world.object("walker").part<NavAgent>()->setDestination({0, 0, 5});
  world.run(40);
  const float gap = eng::distance(world.object("walker").placement().position(), world.object("standing").placement().position());
  EXPECT_LT(gap, GetParam().nearerThan);
  EXPECT_GT(gap, GetParam().fartherThan);
}

INSTANTIATE_TEST_SUITE_P(Navigation, SlowApproach,
                         ::testing::Values(Approach{"2", 6, 2}, Approach{"0", 1.2f, 0.7f}),
                         [](const auto& p) { return std::string(p.param.separation[0] == '0' ? "None" : "Default"); });

}  // namespace

