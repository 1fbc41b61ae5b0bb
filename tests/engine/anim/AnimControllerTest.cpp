// The animator: its state machine following parameters, clips moving children, clip events
// calling operations, clips swinging colliders through zones, copies, and scene-file errors.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimController.h"
#include "engine/content/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "support/TestWorld.h"

namespace {
using eng::AnimController;
using eng::Vec3;

// Counts the clip events that reach it, and the zone entries of its object.
class Striker : public eng::Behaviour {
 public:
  int hits = 0;
  int blows = 0;
  void hit() { ++hits; }
  void zoneEnter(eng::Collider& other) override {
    if (other.object().name() == "castle") ++blows;
  }
};

void registerStriker(eng::Registry& r) { r.add<Striker>("Striker").op("Hit", &Striker::hit); }

// A figure with an arm: idle; walking on "walk"; attacking on "attack" from any state (a swing of
// the arm, looped, with a blow at half time); a jump on "jump" that plays once and ends in idle;
// "tired" below 0.5 stamina stops any walk.
constexpr const char* kFigure = R"({"objects":[{"name":"figure",
  "parts":[{"type":"AnimController",
    "parameters":{"walk":false,"attack":false,"stamina":1,"jump":"trigger"},
    "clips":{
      "Swing":{"length":1,"tracks":[{"path":"Arm","position":[[0,0,1,0],[0.5,0,1,2],[1,0,1,0]],
                                                  "euler":[[0,0,0,0],[0.5,90,0,0],[1,0,0,0]]}],
               "events":[{"time":0.5,"op":"Hit"}]},
      "Hop":{"length":0.5,"tracks":[{"path":"","scale":[[0,1,1,1],[0.5,1,2,1]]}]}},
    "states":[{"name":"Idle"},{"name":"Walk"},{"name":"Attack","clip":"Swing"},
              {"name":"Jump","clip":"Hop","loop":false}],
    "transitions":[
      {"from":"Idle","to":"Walk","when":[{"bool":"walk","is":true},{"float":"stamina","greater":0.5}]},
      {"from":"Walk","to":"Idle","when":[{"bool":"walk","is":false}]},
      {"from":"Walk","to":"Idle","when":[{"float":"stamina","less":0.5}]},
      {"from":"any","to":"Attack","when":[{"bool":"attack","is":true}]},
      {"from":"Attack","to":"Idle","when":[{"bool":"attack","is":false}]},
      {"from":"Idle","to":"Jump","when":[{"trigger":"jump"}]},
      {"from":"Jump","to":"Idle","exitTime":1}]}],
  "behaviours":[{"class":"Striker"}],
  "children":[{"name":"Arm","position":[0,1,0],"parts":[{"type":"PhysicsBody","isKinematic":true},
                                                        {"type":"BoxCollider","size":[0.3,0.3,0.3]}],
               "behaviours":[{"class":"Striker"}]}]}]})";

class Animation : public ::testing::Test {
 protected:
  AnimController& anim() { return *world.object("figure").part<AnimController>(); }
  test::TestWorld world{registerStriker};
};

TEST_F(Animation, TheStateMachineFollowsItsParameters) {
  world.loadText(kFigure);
  EXPECT_EQ(anim().state(), "Idle");
  struct Step {
    const char* set;  // what the game does before the frame
    const char* state;
  };
  const Step steps[] = {
      {"", "Idle"},           {"walk", "Walk"},          {"tired", "Idle"},  // stamina 0.2 stops the walk
      {"rested", "Walk"},     {"attack", "Attack"},      {"", "Attack"},     // any-state does not restart it
      {"no attack", "Idle"},  {"no walk", "Idle"},       {"jump", "Jump"},
  };
  for (const Step& s : steps) {
    const std::string set = s.set;
    if (set == "walk") anim().setBool("walk", true);
    if (set == "no walk") anim().setBool("walk", false);
    if (set == "tired") anim().setFloat("stamina", 0.2f);
    if (set == "rested") anim().setFloat("stamina", 1);
    if (set == "attack") anim().setBool("attack", true);
    if (set == "no attack") anim().setBool("attack", false);
    if (set == "jump") anim().setTrigger("jump");
    world.frame();
    EXPECT_EQ(anim().state(), s.state) << "after " << set;
  }
  // The trigger was used up by its transition; the log keeps it.
  EXPECT_FALSE(anim().isTriggerSet("jump"));
  EXPECT_EQ(anim().triggerCount("jump"), 1u);
  // A clip played once leaves its state at its end.
  world.run(0.4);
  EXPECT_EQ(anim().state(), "Jump");
  EXPECT_NEAR(world.object("figure").placement().localScale().y, 1.8f, 0.05f);
  world.run(0.2);
  EXPECT_EQ(anim().state(), "Idle");
  EXPECT_FLOAT_EQ(world.object("figure").placement().localScale().y, 2);  // held at its last key
}

TEST_F(Animation, AClipMovesAChildAndItsEventsCallOperations) {
  world.loadText(kFigure);
  anim().setBool("attack", true);
  eng::Placement& arm = world.object("figure/Arm").placement();
  auto& striker = *world.object("figure").behaviour<Striker>();
  world.run(0.25);  // a quarter into the swing
  EXPECT_NEAR(arm.localPosition().z, 1, 0.07f);
  EXPECT_NEAR(arm.localEulerAngles().x, 45, 3);
  EXPECT_EQ(striker.hits, 0);
  world.run(0.5);
  EXPECT_EQ(striker.hits, 1);
  world.run(2.0);  // the loop goes on: blows at 1.5 and 2.5 s
  EXPECT_EQ(striker.hits, 3);
  EXPECT_EQ(world.object("figure/Arm").behaviour<Striker>()->hits, 0);  // only the animator's object hears
  // In scaled time: a tiny time scale stops the clip.
  world.runtime->clock().timeScale = 1e-6f;
  const Vec3 still = arm.localPosition();
  world.run(1);
  EXPECT_NEAR(distance(arm.localPosition(), still), 0, 1e-4f);
  EXPECT_EQ(striker.hits, 3);
  world.runtime->clock().timeScale = 1;
}

// A variant that only gives clips keeps the machine and swaps the clips of those names.
TEST_F(Animation, AnOverrideOfClipsAloneKeepsTheMachine) {
  world.loadText(R"({"objects":[{"prefab":"swinger","name":"figure","set":{":AnimController":{"clips":{
      "Swing":{"length":0.5,"tracks":[{"path":"Arm","euler":[[0,0,0,0],[0.5,40,0,0]]}],"events":[{"time":0.1,"op":"Hit"}]}}}}}]})");
  anim().setBool("attack", true);
  world.run(0.2);
  EXPECT_EQ(anim().state(), "Attack");
  EXPECT_EQ(world.object("figure").behaviour<Striker>()->hits, 1) << "the new clip's blow comes at 0.1 s";
}

// Instances of a prefab read the same machine: one graph serves them all; an instance whose
// file changes its clips has one of its own, and each moves its own arm.
TEST_F(Animation, InstancesOfAPrefabShareTheirMachineUnlessTheyChangeIt) {
  world.loadText(R"({"objects":[{"prefab":"swinger","name":"a"},{"prefab":"swinger","name":"b"},
      {"prefab":"swinger","name":"c","set":{":AnimController":{"clips":{
        "Swing":{"length":0.5,"tracks":[{"path":"Arm","euler":[[0,0,0,0],[0.5,40,0,0]]}]}}}}}]})");
  auto* a = world.object("a").part<AnimController>();
  auto* b = world.object("b").part<AnimController>();
  auto* c = world.object("c").part<AnimController>();
  EXPECT_EQ(a->graph(), b->graph());
  EXPECT_NE(a->graph(), c->graph());
  EXPECT_EQ(c->graph()->clips.front().length, 0.5f);
  a->setBool("attack", true);
  world.run(0.25);
  EXPECT_GT(world.object("a/Arm").placement().localEulerAngles().x, 10);
  EXPECT_EQ(world.object("b/Arm").placement().localEulerAngles().x, 0) << "b stands idle";
}

TEST_F(Animation, ASwingingArmEntersAZoneOncePerSwing) {
  world.loadText(std::string(kFigure).insert(std::string(kFigure).size() - 2,
      R"(,{"name":"castle","position":[0,1,2],"parts":[{"type":"BoxCollider","size":[2,2,1],"trigger":true}]})"));
  anim().setBool("attack", true);
  world.run(3.05);
  // The arm reaches z 2 at 0.5, 1.5 and 2.5 s: three entries into the castle's zone.
  EXPECT_EQ(world.object("figure/Arm").behaviour<Striker>()->blows, 3);
  EXPECT_EQ(world.object("figure").behaviour<Striker>()->blows, 0);  // the arm's own body keeps them to itself
}

TEST_F(Animation, ACopyAnimatesItsOwnChildren) {
  world.loadText(kFigure);
  eng::SceneObject& copy = world.scene().instantiate(world.object("figure"), Vec3{5, 0, 0});
  copy.part<AnimController>()->setBool("attack", true);
  world.run(0.5);
  EXPECT_EQ(copy.part<AnimController>()->state(), "Attack");
  EXPECT_EQ(anim().state(), "Idle");
  EXPECT_NEAR(copy.placement().find("Arm")->localPosition().z, 2, 0.1f);
  EXPECT_FLOAT_EQ(world.object("figure/Arm").placement().localPosition().z, 0);
  EXPECT_EQ(copy.behaviour<Striker>()->hits, 1);
}

TEST_F(Animation, MistakesInTheMachineAreContentErrors) {
  const char* bad[] = {
      R"("states":[{"name":"A"}],"transitions":[{"from":"A","to":"B","when":[{"trigger":"go"}]}])",
      R"("parameters":{"go":"trigger"},"states":[{"name":"A"}],"transitions":[{"from":"A","to":"A","when":[{"bool":"go","is":true}]}])",
      R"("states":[{"name":"A","clip":"Nope"}])",
      R"("clips":{"C":{"tracks":[{"path":"x","position":[[1,0,0,0],[0.5,0,0,0]]}]}},"states":[{"name":"A","clip":"C"}])",
      R"("states":[{"name":"A"}],"transitions":[{"from":"A","to":"A"}])",
      R"("states":[{"name":"A","loops":true}])",
  };
  for (const char* machine : bad) {
    SCOPED_TRACE(machine);
    EXPECT_THROW(world.loadText(std::string(R"({"objects":[{"name":"o","parts":[{"type":"AnimController",)") + machine +
                                "}]}]}"),
                 eng::ContentError);
  }
}

}  // namespace

namespace {
// A marker under a thing that is thrown about: its lock keeps it flat on the ground, while it
// follows the thing across the field; a lock without a height leaves the height free.
TEST(PoseLock, HoldsItsWorldHeightAndTurnWhateverTheParentDoes) {
  test::TestWorld w;
  w.loadText(R"({"objects":[{"name":"Thing","position":[2,4,6],"euler":[30,50,70],"children":[
    {"name":"Cross","parts":[{"type":"PoseLock","height":0.05,"euler":[0,0,0]}]},
    {"name":"Glow","position":[0,1,0],"parts":[{"type":"PoseLock","euler":[0,90,0]}]}]}]})");
  auto& thing = w.object("Thing").placement();
  auto& cross = w.object("Thing/Cross").placement();
  auto& glow = w.object("Thing/Glow").placement();
  for (int i = 0; i < 3; ++i) {
    w.frame();
    EXPECT_NEAR(cross.position().x, thing.position().x, 1e-4);
    EXPECT_NEAR(cross.position().z, thing.position().z, 1e-4);
    EXPECT_NEAR(cross.position().y, 0.05f, 1e-4);
    EXPECT_GT(std::abs(eng::dot(cross.rotation(), eng::Quat::identity())), 0.99999f);
    EXPECT_NEAR(glow.position().y, thing.transformPoint({0, 1, 0}).y, 1e-4);
    EXPECT_GT(std::abs(eng::dot(glow.rotation(), eng::Quat::euler({0, 90, 0}))), 0.99999f);
    thing.translate({1, 2, -3}, eng::Space::World);
    thing.rotate({40, 10, 0});
  }
  w.object("Thing/Cross").setActive(false);
  thing.translate({0, 5, 0}, eng::Space::World);
  w.frame();
  EXPECT_GT(cross.position().y, 1.0f) << "an inactive lock holds nothing";
}
}  // namespace
