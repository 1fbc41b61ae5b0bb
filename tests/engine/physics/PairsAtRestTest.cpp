// Pairs at rest: a pair whose two sides stand where they stood at the step before keeps what the
// last test found instead of being tested again. A heap of things with seeker zones under them
// (as the game's throwables carry) falls, comes to rest and is disturbed by code: a static post
// moved into them, one of them teleported, a kinematic walker pushed through; played twice, once
// testing every pair in every step, it ends the same to the bit and hears the same events in the
// same steps.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace {
using eng::Collider;
using eng::Vec3;

std::vector<std::string>* gHeard = nullptr;
int gStep = 0;

// Notes every event with its step: "<step> <label>:<event>:<other collider's object>".
class Listener : public eng::Behaviour {
 public:
  std::string label = "?";
  void note(const char* what, Collider& other) {
    if (gHeard) gHeard->push_back(fmt::format("{} {}:{}:{}", gStep, label, what, other.object().name()));
  }
  void contactEnter(Collider& o) override { note("contactEnter", o); }
  void contactExit(Collider& o) override { note("contactExit", o); }
  void zoneEnter(Collider& o) override { note("zoneEnter", o); }
  void zoneStay(Collider& o) override { note("zoneStay", o); }
  void zoneExit(Collider& o) override { note("zoneExit", o); }
};

void registerListener(eng::Registry& r) { r.add<Listener>("Listener").field("label", &Listener::label); }

std::string heapScene() {
  std::string s = R"({"objects":[
    {"name":"floor","parts":[{"type":"PlaneCollider","size":[40,40]}]},
    {"name":"post","position":[6,1,0],"parts":[{"type":"BoxCollider","size":[0.5,2,0.5]}]},
    {"name":"walker","position":[-8,0.9,0.3],"parts":[{"type":"PhysicsBody","isKinematic":true},
      {"type":"CapsuleCollider","radius":0.35,"height":1.8}],"behaviours":[{"class":"Listener","label":"walker"}]})";
  // Twelve things in two rows, their zones overlapping their neighbours' and the floor.
  for (int i = 0; i < 12; ++i) {
    const float x = -3.3f + 1.1f * static_cast<float>(i % 6);
    const float z = 1.1f * static_cast<float>(i / 6);
    s += fmt::format(R"(,{{"name":"t{0}","position":[{1},{2},{3}],"euler":[{4},0,{5}],
        "parts":[{{"type":"PhysicsBody"}},{{"type":"BoxCollider","size":[0.8,0.8,0.8]}}],
        "behaviours":[{{"class":"Listener","label":"t{0}"}}],
        "children":[{{"name":"Seeker","parts":[{{"type":"BoxCollider","trigger":true,"size":[1.2,4,1.2],"center":[0,-2.2,0]}}]}}]}})",
                     i, x, 0.6f + 0.15f * static_cast<float>(i), z, 7 * i, 3 * i);
  }
  return s + "]}";
}

struct Played {
  std::vector<std::string> heard;
  std::vector<Vec3> placements;
  int asleepAtRest = 0;  // things asleep before anything disturbed them
};

Played play(bool retest) {
  Played p;
  gHeard = &p.heard;
  test::TestWorld world(registerListener);
  eng::Scene& scene = world.loadText(heapScene());
  scene.system<eng::PhysicsWorld>()->setRetestPairsAtRest(retest);
  for (gStep = 0; gStep < 400; ++gStep) {
    if (gStep == 250)
      for (int i = 0; i < 12; ++i)
        p.asleepAtRest += world.object(fmt::format("t{}", i)).part<eng::PhysicsBody>()->isSleeping() ? 1 : 0;
    if (gStep == 260) world.object("post").placement().setPosition({-0.5f, 1, 0.5f});  // into the heap
    if (gStep == 300) world.object("t11").placement().setPosition({8, 0.5f, 8});      // away from the rest
    if (gStep >= 320) world.object("walker").placement().setPosition({-8 + 0.1f * static_cast<float>(gStep - 320), 0.9f, 0.3f});
    world.frame(0.02);
  }
  scene.forEachObject([&](eng::SceneObject& o) {
    p.placements.push_back(o.placement().position());
    const eng::Quat q = o.placement().rotation();
    p.placements.push_back({q.x, q.y, q.z});
  });
  gHeard = nullptr;
  return p;
}

TEST(PairsAtRest, KeepWhatTheLastTestFoundAndPlayTheSameAsTestingEveryPair) {
  const Played kept = play(false);
  const Played tested = play(true);
  ASSERT_GE(kept.asleepAtRest, 8) << "the heap should have come to rest before it was disturbed";
  EXPECT_EQ(kept.asleepAtRest, tested.asleepAtRest);
  ASSERT_EQ(kept.placements.size(), tested.placements.size());
  for (std::size_t i = 0; i < kept.placements.size(); ++i) {
    EXPECT_EQ(kept.placements[i].x, tested.placements[i].x) << i;
    EXPECT_EQ(kept.placements[i].y, tested.placements[i].y) << i;
    EXPECT_EQ(kept.placements[i].z, tested.placements[i].z) << i;
  }
  EXPECT_EQ(kept.heard, tested.heard);

  // What resting pairs still hear, and what the disturbances change.
  auto heardAt = [&](int step, const std::string& what) {
    return std::find(kept.heard.begin(), kept.heard.end(), fmt::format("{} {}", step, what)) != kept.heard.end();
  };
  EXPECT_TRUE(heardAt(249, "t0:zoneStay:floor")) << "a thing at rest still stays in its zone with the floor";
  EXPECT_TRUE(heardAt(249, "t0:zoneStay:Seeker")) << "and with its neighbour's";
  EXPECT_TRUE(heardAt(300, "t11:zoneExit:Seeker")) << "a thing moved by code leaves its neighbours' zones";
  EXPECT_TRUE(heardAt(300, "t11:zoneStay:floor")) << "and stays in the floor's";
  bool postSeen = false, walkerSeen = false;
  for (const std::string& h : kept.heard) {
    postSeen = postSeen || (h.find(":zoneEnter:post") != std::string::npos && std::stoi(h) >= 260);
    walkerSeen = walkerSeen || h.find("walker:zoneEnter:") != std::string::npos;
  }
  EXPECT_TRUE(postSeen) << "a static collider moved by code into resting things is found";
  EXPECT_TRUE(walkerSeen) << "a walker coming into their zones is heard";
}

}  // namespace
