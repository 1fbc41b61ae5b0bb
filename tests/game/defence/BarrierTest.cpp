// A placed barrier on a field: a walker stops at it and attacks, and walks on when the barrier is
// gone from around it: a zombie at the speed it had at its begin, a plain walker (ZombieHsee) at 1.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimController.h"
#include "engine/nav/NavAgent.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;
constexpr double kDt = 0.02;

struct Walker {
  const char* behaviour;  // its reaction to the barrier
  float walksOnAt;        // speed after leaving, though the scene set 3 meanwhile
};
void PrintTo(const Walker& w, std::ostream* os) { *os << w.behaviour; }

std::string field(const Walker& who) {
  const json behaviour = std::string(who.behaviour) == "ZombieScript"
                             ? json{{"class", "ZombieScript"}, {"Enemy", "Walker"}, {"anim", "Walker"},
                                    {"player", "Target"}, {"startMoveIn", 0}}
                             : json{{"class", "ZombieHsee"}, {"Enemy", "Walker"}, {"anim", "Walker"}};
  const json objects = {
      {{"name", "Ground"}, {"parts", {{{"type", "PlaneCollider"}, {"size", {20, 40}}, {"walkable", true}}}}},
      {{"name", "Target"}, {"position", {0, 0, -15}}},
      {{"prefab", "5_barrierOrig"}, {"name", "5_barrierOrig(Clone)"}},
      {{"name", "Walker"},
       {"position", {0, 0, 8}},
       {"parts",
        {{{"type", "NavAgent"}, {"speed", 2}, {"radius", 0.4}},
         {{"type", "PhysicsBody"}, {"isKinematic", true}},
         {{"type", "CapsuleCollider"}, {"radius", 0.4}, {"height", 1.8}, {"center", {0, 0.9, 0}}},
         {{"type", "AnimController"}, {"parameters", {{"walk", false}, {"attack", false}}}}}},
       {"behaviours", json::array({behaviour})}}};
  return json{{"objects", objects}}.dump();
}

class AtTheBarrier : public ::testing::TestWithParam<Walker> {};

TEST_P(AtTheBarrier, AWalkerStopsAndWalksOnWhenItIsGone) {
  test::GameWorld w;
  w.loadText(field(GetParam()));
  w.frame(kDt);
  auto& agent = *w.object("Walker").part<eng::NavAgent>();
  auto& anim = *w.object("Walker").part<eng::AnimController>();
  agent.setDestination({0, 0, -15});
  w.runUntil(8, kDt);
  EXPECT_EQ(agent.speed, 0);
  EXPECT_TRUE(anim.getBool("attack"));
  const float z = w.object("Walker").placement().position().z;
  EXPECT_GT(z, 0.8f);
  EXPECT_LT(z, 2.0f);
  agent.speed = 3;
  w.object("5_barrierOrig(Clone)").placement().setPosition({0, 0, 30});
  w.frames(3, kDt);
  EXPECT_EQ(agent.speed, GetParam().walksOnAt);
  EXPECT_FALSE(anim.getBool("attack"));
  w.run(2, kDt);
  EXPECT_LT(w.object("Walker").placement().position().z, z - 1);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Walkers, AtTheBarrier,
                         ::testing::Values(Walker{"ZombieScript", 2}, Walker{"ZombieHsee", 1}));

}  // namespace
