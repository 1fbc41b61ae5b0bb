// The skeleton: its steering from the shared keys, the axe counter that holds it (25 physics
// steps from 1, 51 from 2), its walk animation, and what it does to each body it bumps into:
// the chopped furniture, the red hanger's stand and rush, the table, the graffiti it cleans (and
// is held by), and nothing while stunned or angry.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/anim/AnimController.h"
#include "engine/media/SoundSource.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/house/HouseNames.h"
#include "game/house/Skeleton.h"
#include "game/throwing/Throwable.h"
#include "support/Census.h"
#include "support/GameWorld.h"
#include "HouseFixture.h"

namespace {
using house_test::json;
// Runs the skeleton in the chase scene and steers it through the shared preference keys. open()
// loads that scene with any extra bodies and runs one frame, in which the script publishes its
// speed; tests write their own keys after it, since earlier values would be replaced. Bumps are
// delivered by calling contactEnter, and the results are read from the keys, the agent's speed and
// destination, the animator's trigger counts and the bumped body's own state. Advancing by whole
// physics steps lets the tests count how long the skeleton is held.
constexpr double kStep = 0.02;  // one physics step a frame

// The fixture has the same name as the class it tests, so the latter has to be written
// game::Skeleton throughout.
class Skeleton : public ::testing::Test {
 protected:
  test::GameWorld w;
  void open(json more = json::array()) {
    json objects = house_test::chaseObjects();
    for (auto& m : more) objects.push_back(m);
    w.loadText(house_test::sceneOf(objects));
    w.frame(kStep);
  }
  eng::SceneObject& self() { return w.object("Skeleton"); }
  game::Skeleton& script() { return *self().behaviour<game::Skeleton>(); }
  eng::NavAgent& agent() { return *self().part<eng::NavAgent>(); }
  eng::AnimController& anim() { return *self().part<eng::AnimController>(); }
  float key(const char* k) { return w.prefs->getFloat(k); }
  // The bodies stay 30 behind the start and 5 up, so no real collision adds triggers to those a
  // test causes.
  void bump(const std::string& name) { script().contactEnter(*w.object(name).part<eng::Collider>()); }
  // The throwable's number is 1 while it is whole and 0 once it has been chopped or has burst.
  float armed(const std::string& name) { return w.object(name).behaviour<game::Throwable>()->num(); }
};

TEST_F(Skeleton, PublishesItsSpeedAndChasesThePlayer) {
  open();
  EXPECT_EQ(key("OldSpeed"), 2.1f);
  EXPECT_EQ(key("EnemySpeed"), 2.1f);
  EXPECT_EQ(key("axenum1"), 0);
  // Fifty steps make one second, in which a speed of 2.1 covers at most 2.1; asking for more than
  // 1 leaves room for the agent to get going.
  w.frames(50, kStep);
  EXPECT_EQ(agent().speed, 2.1f);
  EXPECT_NEAR(agent().destination().z, 20, 0.1);
  EXPECT_GT(self().placement().position().z, 1);
  EXPECT_TRUE(anim().getBool("walk"));
  EXPECT_GT(anim().triggerCount("startwalk"), 40u);  // every physics step while it walks
}

// The three keys go in, the agent's speed and destination come out. The two results are checked
// apart because a skeleton standing still keeps its destination: the chopping row has speed 0 and
// still 20.
struct Steering {
  const char* name;
  float axenum1, stopset, stopset2;
  float speed;        // of its agent
  float destinationZ; // the player's 20, or its refuge's -20
};
void PrintTo(const Steering& s, std::ostream* os) { *os << s.name; }

class Steers : public Skeleton, public ::testing::WithParamInterface<Steering> {};

TEST_P(Steers, FromTheSharedKeys) {
  const Steering& s = GetParam();
  open();
  // A speed other than the agent's own 2.1 shows that the agent takes it from the key after
  // start-up.
  w.prefs->setFloat("EnemySpeed", 3);
  w.prefs->setFloat("stopset", s.stopset);
  w.prefs->setFloat("stopset2", s.stopset2);
  w.prefs->setFloat("axenum1", s.axenum1);
  w.frame(1.0 / 60);  // no physics step: the counter stays as set
  EXPECT_EQ(agent().speed, s.speed);
  EXPECT_NEAR(agent().destination().z, s.destinationZ, 0.1);
}

// The counter and stopset decide the speed, stopset2 the destination, so stunned and chopping
// gives 0 and -20 together. The last row matters because the countdown may end a little below
// zero, and that must count as free to walk.
INSTANTIATE_TEST_SUITE_P(Skeleton, Steers,
                         ::testing::Values(Steering{"chasing", 0, 0, 0, 3, 20}, Steering{"chopping", 0.5f, 0, 0, 0, 20},
                                           Steering{"halted", 0, 1, 0, 0, 20}, Steering{"stunned", 0, 0, 1, 3, -20},
                                           Steering{"stunned and chopping", 1, 0, 1, 0, -20},
                                           Steering{"below zero walks", -0.001f, 0, 0, 3, 20}));

struct Standstill {
  float counter;
  int steps;
};

class StandsFor : public Skeleton, public ::testing::WithParamInterface<Standstill> {};

TEST_P(StandsFor, PhysicsStepsFromACounterOf) {
  open();
  w.prefs->setFloat("axenum1", GetParam().counter);
  int steps = 0;
  // The limit of 1000 ends the loop if the counter never falls, and the step count then fails the
  // test.
  while (key("axenum1") > 0 && steps < 1000) {
    w.frame(kStep);
    ++steps;
    // The walk stays off even in the step that brings the counter to zero or below; the agent's
    // speed is not checked in that step.
    EXPECT_FALSE(anim().getBool("walk"));
    if (key("axenum1") > 0) {
      EXPECT_EQ(agent().speed, 0);
    }
  }
  EXPECT_EQ(steps, GetParam().steps);
  EXPECT_LE(key("axenum1"), 0);
  // The counter may pass zero by less than one decrement, which shows that it stops falling there.
  EXPECT_GT(key("axenum1"), -game::Skeleton::kAxeStep);
  w.frame(kStep);
  EXPECT_TRUE(anim().getBool("walk"));
  EXPECT_EQ(agent().speed, 2.1f);
}

// No exact constant decrement gives both counts: 25 steps from 1 need at least 0.04 a step, 51
// from 2 need less than 0.04. The rows therefore pin the result of repeated float subtraction, and
// changing how the counter is lowered can shift them by a step.
INSTANTIATE_TEST_SUITE_P(Skeleton, StandsFor, ::testing::Values(Standstill{1, 25}, Standstill{2, 51}));

TEST_F(Skeleton, ChopsEveryListedThingItBumpsIntoTurningToIt) {
  json things = json::array();
  float x = -30;
  for (std::string_view name : game::house::chopped) things.push_back(house_test::bumpable(std::string(name), x += 3, true));
  open(things);
  for (std::string_view n : game::house::chopped) {
    const std::string name(n);
    // Triggers add up over the whole loop, so each bump is measured against the count just before
    // it.
    const auto cuts = anim().triggerCount("cut");
    bump(name);
    EXPECT_EQ(armed(name), 0) << name;
    EXPECT_EQ(anim().triggerCount("cut"), cuts + 1) << name;
    // The direction includes height. Seen from 30 away a body 5 up lies about 9.5 degrees above
    // level, and a level gaze would give only 0.986, so the skeleton has to tilt as well as turn.
    const eng::Vec3 to = (w.object(name).placement().position() - self().placement().position()).normalized();
    EXPECT_GT(eng::dot(self().placement().forward(), to), 0.999f) << name;
  }
  EXPECT_TRUE(self().part<eng::SoundSource>()->isPlaying());
  EXPECT_EQ(w.log().countText("Cube!"), game::house::chopped.size());
}

struct Untouchable {
  const char* name;
  const char* logged;  // the only trace it leaves, if any
};

class OnlyLogs : public Skeleton, public ::testing::WithParamInterface<Untouchable> {};

// The bodies carry names the skeleton knows but no throwable behaviour, so the name alone must not
// lead to a cut, a clean, anger or a turn.
TEST_P(OnlyLogs, WhatIsNotThrowable) {
  open(json::array({house_test::bumpable(GetParam().name, 3, false)}));
  const eng::Vec3 facing = self().placement().forward();
  bump(GetParam().name);
  EXPECT_EQ(anim().triggerCount("cut"), 0u);
  EXPECT_EQ(anim().triggerCount("clean"), 0u);
  EXPECT_FALSE(script().isAngry());
  EXPECT_EQ(self().placement().forward(), facing);
  // Adding the two counts also catches a body that logs both messages or the same one twice.
  EXPECT_EQ(w.log().countText("Cube!") + w.log().countText("Usable"), std::string(GetParam().logged).empty() ? 0u : 1u);
  if (*GetParam().logged) {
    EXPECT_TRUE(w.log().containsText(GetParam().logged));
  }
}

INSTANTIATE_TEST_SUITE_P(Skeleton, OnlyLogs,
                         ::testing::Values(Untouchable{"Sofa", "Cube!"}, Untouchable{"hangerRed", "Cube!"},
                                           Untouchable{"Table", "Usable"}, Untouchable{"Graffiti(Clone)", ""},
                                           Untouchable{"Wall", ""}));

TEST_F(Skeleton, ARedHangerStopsItThenSendsItRushingUntilSpeedBack) {
  open(json::array({house_test::bumpable("hangerRed", 3, true), house_test::bumpable("Sofa", 6, true)}));
  // The counter of 1 runs out after 25 steps, or 0.5 s, so by 0.72 the agent is already rushing at
  // 8. The puff has to appear between 0.68 and 0.72, and the old speed to return between 1.48 and
  // 1.52.
  const double t0 = w.runtime->clock().time();
  bump("hangerRed");
  EXPECT_EQ(key("axenum1"), 1);
  EXPECT_EQ(key("EnemySpeed"), 8);
  EXPECT_TRUE(script().isAngry());
  EXPECT_EQ(anim().triggerCount("cut"), 1u);
  bump("Sofa");  // angry: nothing counts
  EXPECT_EQ(armed("Sofa"), 1);
  w.runUntil(t0 + 0.68, kStep);
  EXPECT_EQ(test::countNamed(w.scene(), "Poof(Clone)"), 0u);
  w.runUntil(t0 + 0.72, kStep);
  EXPECT_EQ(test::countNamed(w.scene(), "Poof(Clone)"), 1u);
  EXPECT_EQ(agent().speed, 8);
  w.runUntil(t0 + 1.48, kStep);
  EXPECT_EQ(key("EnemySpeed"), 8);
  w.runUntil(t0 + 1.52, kStep);
  EXPECT_EQ(key("EnemySpeed"), 2.1f);
  EXPECT_FALSE(script().isAngry());
  EXPECT_EQ(agent().speed, 2.1f);
}

TEST_F(Skeleton, ARedHangerThatBurstAlreadyStillAngersItButLeavesCounterAndSpeed) {
  open(json::array({house_test::bumpable("hangerRed", 3, true)}));
  // Bursting it beforehand separates the effects: the hold and the rush need a throwable that is
  // still whole, the anger and the cut do not.
  w.object("hangerRed").behaviour<game::Throwable>()->Burst();
  bump("hangerRed");
  EXPECT_EQ(key("axenum1"), 0);
  EXPECT_EQ(key("EnemySpeed"), 2.1f);
  EXPECT_TRUE(script().isAngry());
  EXPECT_EQ(anim().triggerCount("cut"), 1u);
}

TEST_F(Skeleton, ChopsATableWithoutTurning) {
  open(json::array({house_test::bumpable("Table", 3, true)}));
  const eng::Vec3 facing = self().placement().forward();
  bump("Table");
  EXPECT_EQ(armed("Table"), 0);
  EXPECT_EQ(anim().triggerCount("cut"), 1u);
  // No frame runs between the bump and these checks, so they show what contactEnter did by itself.
  EXPECT_TRUE(anim().getBool("walk"));
  EXPECT_EQ(self().placement().forward(), facing);
}

TEST_F(Skeleton, CleansAGraffitiStandingUntilItIsGone) {
  open(json::array({house_test::bumpable("Graffiti(Clone)", 3, true)}));
  const double t0 = w.runtime->clock().time();
  bump("Graffiti(Clone)");
  EXPECT_EQ(anim().triggerCount("clean"), 1u);
  EXPECT_TRUE(w.log().containsText("Let's Clean"));
  const float held = game::Skeleton::kCleanHold;
  w.runUntil(t0 + held - 0.1, kStep);
  EXPECT_EQ(agent().speed, 0);
  EXPECT_EQ(armed("Graffiti(Clone)"), 1);
  w.runUntil(t0 + held + 0.05, kStep);
  EXPECT_EQ(armed("Graffiti(Clone)"), 0);  // it burst at 3 s
  // The speed is looked at 0.05 s after the burst, which leaves a few steps for the agent to be
  // released.
  w.runUntil(t0 + held + 0.1, kStep);
  EXPECT_EQ(agent().speed, 2.1f);
}

TEST_F(Skeleton, IgnoresEverythingWhileStunned) {
  open(json::array({house_test::bumpable("hangerRed", 3, true), house_test::bumpable("Graffiti(Clone)", 6, true)}));
  w.prefs->setFloat("stopset2", 1);
  w.frame(kStep);
  bump("hangerRed");
  bump("Graffiti(Clone)");
  EXPECT_EQ(armed("hangerRed"), 1);
  EXPECT_EQ(w.log().countText("Cube!"), 0u);
  EXPECT_EQ(anim().triggerCount("clean"), 0u);
}

TEST_F(Skeleton, StopsItsWalkTriggersOnceTheChaseIsHaltedAndStrikesOnAxe) {
  open();
  w.prefs->setFloat("stopset", 1);
  w.frame(kStep);
  // The count is taken after one halted frame, so a trigger fired before the halt took hold is not
  // held against the twenty that follow.
  const auto walks = anim().triggerCount("startwalk");
  w.frames(20, kStep);
  EXPECT_EQ(anim().triggerCount("startwalk"), walks);
  EXPECT_EQ(agent().speed, 0);
  script().axe();
  EXPECT_EQ(anim().triggerCount("attack"), 1u);
}

}  // namespace
