// Contact and zone events: who hears them, in which step, and when they stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace {
using eng::Collider;

// Records the contact and zone events that behaviours hear and compares them, step by step, with
// the expected list in its exact order. Ear turns each hook call into a line of text and appends
// it to the list gHeard points to. The fixture points gHeard at its own list before a test and
// clears it afterwards; while it is null, events are dropped. step() runs one frame and hands over
// what was heard, leaving the list empty for the next. Tests move, switch off or destroy objects
// between steps and check who hears what.
std::vector<std::string>* gHeard = nullptr;

// Notes every event as "<label>:<event>:<other collider's object>".
class Ear : public eng::Behaviour {
 public:
  std::string label = "?";
  bool deactivateOthers = false;  // switches off whatever enters its zone
  // The name is that of the object holding the other collider, which may be a child of the object
  // with the body.
  void note(const char* what, Collider& other) {
    if (gHeard) gHeard->push_back(label + ":" + what + ":" + other.object().name());
  }
  void contactEnter(Collider& o) override { note("contactEnter", o); }
  void contactExit(Collider& o) override { note("contactExit", o); }
  void zoneEnter(Collider& o) override {
    note("zoneEnter", o);
    // The event is noted first, then the whole object that carries the body is switched off, still
    // inside the hook.
    if (deactivateOthers) o.bodyObject().setActive(false);
  }
  void zoneStay(Collider& o) override { note("zoneStay", o); }
  void zoneExit(Collider& o) override { note("zoneExit", o); }
};

// The names given here are the keys under which the scenes set the two fields.
void registerEar(eng::Registry& r) {
  r.add<Ear>("Ear").field("label", &Ear::label).field("deactivateOthers", &Ear::deactivateOthers);
}

using Heard = std::vector<std::string>;

class PhysicsEvents : public ::testing::Test {
 protected:
  void SetUp() override { gHeard = &heard; }
  // This runs before the fixture's members are destroyed, so nothing heard while the world is torn
  // down is written to the list.
  void TearDown() override { gHeard = nullptr; }
  // One frame of exactly one physics step.
  Heard step() {
    world.frame(0.02);
    // Taking the list also empties it, so events from earlier frames that nobody collected would
    // turn up in this result.
    return std::exchange(heard, {});
  }
  eng::Placement& at(const std::string& path) { return world.object(path).placement(); }

  Heard heard;
  test::TestWorld world{registerEar};
};

// A static zone "castle" at the origin and a kinematic walker 5 m to its left.
constexpr const char* kZoneAndWalker = R"({"objects":[
  {"name":"castle","parts":[{"type":"BoxCollider","size":[2,2,2],"trigger":true}],
   "behaviours":[{"class":"Ear","label":"castle"}]},
  {"name":"walker","position":[-5,0,0],
   "parts":[{"type":"PhysicsBody","isKinematic":true},{"type":"CapsuleCollider","radius":0.4,"height":1.8}],
   "behaviours":[{"class":"Ear","label":"walker"}]}]})";

TEST_F(PhysicsEvents, ZoneEnterStayExitReachBothSidesInTheirSteps) {
  world.loadText(kZoneAndWalker);
  EXPECT_EQ(step(), Heard{});
  at("walker").setPosition({0.5f, 0, 0});
  // The castle is created before the walker, so its side comes first in each pair.
  EXPECT_EQ(step(), (Heard{"castle:zoneEnter:walker", "walker:zoneEnter:castle"}));
  EXPECT_EQ(step(), (Heard{"castle:zoneStay:walker", "walker:zoneStay:castle"}));
  EXPECT_EQ(step(), (Heard{"castle:zoneStay:walker", "walker:zoneStay:castle"}));
  at("walker").setPosition({5, 0, 0});
  EXPECT_EQ(step(), (Heard{"castle:zoneExit:walker", "walker:zoneExit:castle"}));
  EXPECT_EQ(step(), Heard{});
  // Frames without a physics step send nothing.
  at("walker").setPosition({0, 0, 0});
  // Two frames of 0.01 s add up to one step: the first only collects time, the second sends the
  // event.
  world.frame(0.01);
  EXPECT_TRUE(heard.empty());
  world.frame(0.01);
  // The list is taken directly, because step() would run a further frame and add the stay events.
  EXPECT_EQ(std::exchange(heard, {}), (Heard{"castle:zoneEnter:walker", "walker:zoneEnter:castle"}));
}

TEST_F(PhysicsEvents, OnlyLeavingTheZoneSendsAnExit) {
  struct Case {
    const char* how;
    Heard expected;
  };
  const Case cases[] = {
      {"move out", {"castle:zoneExit:walker", "walker:zoneExit:castle"}},
      {"deactivate", {}},
      {"destroy", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    world.loadText(kZoneAndWalker);
    at("walker").setPosition({0, 0, 0});
    // These two steps use up the enter and the first stay; their results are dropped so that only
    // what follows the change is compared.
    step();
    step();
    eng::SceneObject& walker = world.object("walker");
    const std::string how = c.how;
    if (how == "move out") walker.placement().setPosition({0, 10, 0});
    if (how == "deactivate") walker.setActive(false);
    if (how == "destroy") world.scene().destroy(walker);
    world.frame(0.0);  // the removal happens at the end of this frame
    // This also returns anything sent during the frame of zero length before it.
    EXPECT_EQ(step(), c.expected);
    EXPECT_EQ(step(), Heard{});
  }
}

TEST_F(PhysicsEvents, ReactivatedInsideAZoneEntersAgain) {
  world.loadText(kZoneAndWalker);
  at("walker").setPosition({0, 0, 0});
  step();
  world.object("walker").setActive(false);
  // The step with the walker switched off ends the pair; after it the same overlap counts as new
  // and gives an enter, not a stay.
  step();
  world.object("walker").setActive(true);
  EXPECT_EQ(step(), (Heard{"castle:zoneEnter:walker", "walker:zoneEnter:castle"}));
}

TEST_F(PhysicsEvents, ADroppedBoxTouchesTheGroundOnceAndLeavesIt) {
  world.loadText(R"({"objects":[
    {"name":"ground","parts":[{"type":"PlaneCollider","size":[20,20]}],"behaviours":[{"class":"Ear","label":"ground"}]},
    {"name":"crate","position":[0,1.5,0],"parts":[{"type":"PhysicsBody"},{"type":"BoxCollider"}],
     "behaviours":[{"class":"Ear","label":"crate"}]}]})");
  Heard all;
  // 100 steps are 2 s, enough to fall 1 m and lie still. A bounce that broke the contact would add
  // further lines to the list.
  for (int i = 0; i < 100; ++i)
    for (auto& e : step()) all.push_back(e);
  EXPECT_EQ(all, (Heard{"ground:contactEnter:crate", "crate:contactEnter:ground"}));
  EXPECT_NEAR(at("crate").position().y, 0.5f, 0.05f);
  at("crate").setPosition({0, 5, 0});
  // Lifting the crate by code ends the contact in the very next step, and both sides hear it.
  EXPECT_EQ(step(), (Heard{"ground:contactExit:crate", "crate:contactExit:ground"}));
}

TEST_F(PhysicsEvents, ABodyOnAnAncestorHearsItsChildsEventsUnlessTheChildHasItsOwnBody) {
  struct Case {
    const char* armParts;
    Heard expected;
  };
  const Case cases[] = {
      // The arm's collider belongs to the zombie's body: both hear.
      {R"([{"type":"BoxCollider","size":[0.3,0.3,1]}])",
       {"castle:zoneEnter:Arm", "arm:zoneEnter:castle", "zombie:zoneEnter:castle"}},
      // The arm has a kinematic body of its own: only the arm hears.
      {R"([{"type":"PhysicsBody","isKinematic":true},{"type":"BoxCollider","size":[0.3,0.3,1]}])",
       {"castle:zoneEnter:Arm", "arm:zoneEnter:castle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.armParts);
    world.loadText(std::string(R"({"objects":[
      {"name":"castle","position":[0,1,3],"parts":[{"type":"BoxCollider","size":[2,2,2],"trigger":true}],
       "behaviours":[{"class":"Ear","label":"castle"}]},
      {"name":"zombie","parts":[{"type":"PhysicsBody","isKinematic":true},{"type":"CapsuleCollider","center":[0,1,0]}],
       "behaviours":[{"class":"Ear","label":"zombie"}],
       "children":[{"name":"Arm","position":[0,1,0.5],"parts":)") + c.armParts + R"(,
                    "behaviours":[{"class":"Ear","label":"arm"}]}]}]})");
    // The arm's box ends at z = 0.5 + 0.5 = 1 and the zone begins at 3 - 1 = 2, so nothing
    // overlaps yet.
    EXPECT_EQ(step(), Heard{});
    // The swing: the arm reaches into the castle's zone, the zombie itself stays out of it.
    at("zombie/Arm").setLocalPosition({0, 1, 1.6f});
    // The box now ends at z = 1.6 + 0.5 = 2.1, just inside the zone. The collider's own object
    // hears before the ancestor with the body.
    EXPECT_EQ(step(), c.expected);
  }
}

TEST_F(PhysicsEvents, EventsFollowTheCreationOrderOfTheColliders) {
  world.loadText(R"({"objects":[
    {"name":"zone","parts":[{"type":"SphereCollider","radius":3,"trigger":true}],"behaviours":[{"class":"Ear","label":"zone"}]},
    {"name":"a","position":[-10,0,0],"parts":[{"type":"PhysicsBody","isKinematic":true},{"type":"SphereCollider"}],
     "behaviours":[{"class":"Ear","label":"a"}]},
    {"name":"b","position":[10,0,0],"parts":[{"type":"PhysicsBody","isKinematic":true},{"type":"SphereCollider"}],
     "behaviours":[{"class":"Ear","label":"b"}]}]})");
  // Both end up within the zone's radius of 3 and 2 m apart.
  at("a").setPosition({-1, 0, 0});
  at("b").setPosition({1, 0, 0});
  // In creation order: zone|a before zone|b.
  EXPECT_EQ(step(), (Heard{"zone:zoneEnter:a", "a:zoneEnter:zone", "zone:zoneEnter:b", "b:zoneEnter:zone"}));
  // Swapping the positions changes nothing in the order.
  at("a").setPosition({1, 0, 0});
  at("b").setPosition({-1, 0, 0});
  // No step runs between the two moves, so neither leaves the zone and both sides hear a stay.
  EXPECT_EQ(step(), (Heard{"zone:zoneStay:a", "a:zoneStay:zone", "zone:zoneStay:b", "b:zoneStay:zone"}));
}

TEST_F(PhysicsEvents, APartnerSwitchedOffByAHookHearsNothingMore) {
  world.loadText(R"({"objects":[
    {"name":"fire","parts":[{"type":"SphereCollider","radius":3,"trigger":true}],
     "behaviours":[{"class":"Ear","label":"fire","deactivateOthers":true}]},
    {"name":"a","position":[-10,0,0],"parts":[{"type":"PhysicsBody","isKinematic":true},{"type":"SphereCollider"}],
     "behaviours":[{"class":"Ear","label":"a"}]}]})");
  at("a").setPosition({0, 0, 0});
  // The fire hears first and switches its partner off inside the hook, so the partner's own enter
  // is never delivered.
  EXPECT_EQ(step(), Heard{"fire:zoneEnter:a"});
  EXPECT_FALSE(world.object("a").activeSelf());
  // The fire hears no exit either, as switching off isn't leaving.
  EXPECT_EQ(step(), Heard{});
}

}  // namespace
