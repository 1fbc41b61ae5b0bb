// The user's means against the skeleton and the house's traps: the light's timeline (lit 3 s,
// skeleton stunned 7 s, the stop marker from 3 s to 30 s) and a second press within it; the light
// that goes out by itself; the electrified water that stuns once, only with the skeleton and the
// electric thing in it together; the moved objects that reveal a control and let the water rise;
// the fire's 4 s rhythm; the bystander who flees; the door that opens for the player.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimController.h"
#include "engine/media/SoundSource.h"
#include "engine/physics/Collider.h"
#include "game/house/ElectricWater.h"
#include "game/house/FireShooter.h"
#include "game/house/FleeingBystander.h"
#include "game/house/LightController.h"
#include "game/house/MoveReveal.h"
#include "game/house/SwingDoor.h"
#include "support/Census.h"
#include "support/GameWorld.h"
#include "HouseFixture.h"

namespace {
using house_test::json;
// Runs each trap in a small scene of its own and checks it against a clock. open() adds the
// skeleton's animator, loads the scene, runs one frame and notes the time, from which at() then
// measures. Zone entries and exits are called by hand, while delays, fire and water advance with
// the frames. The stun is shared through one preference key, so the light and the water are judged
// by the same value. Most timed checks stand 0.05 s, or five frames, either side of the expected
// moment.
constexpr double kDt = 0.01;

class Traps : public ::testing::Test {
 protected:
  test::GameWorld w;
  double t0 = 0;
  // The list is taken by value because the animator is appended to it. Delays begun at start-up
  // may have started up to a frame before t0, which the 0.05 margin of the checks covers.
  void open(json objects) {
    objects.push_back({{"name", "SkeletonAnim"}, {"parts", {house_test::skeletonAnimator()}}});
    w.loadText(house_test::sceneOf(objects));
    w.frame(kDt);
    t0 = w.runtime->clock().time();
  }
  // Times count from t0 and not from the previous call, so the calls in a test have to go forward.
  void at(double seconds) { w.runUntil(t0 + seconds, kDt); }
  bool shown(const char* name) { return w.object(name).activeSelf(); }
  float stunned() { return w.prefs->getFloat("stopset2"); }
  eng::AnimController& skeleton() { return *w.object("SkeletonAnim").part<eng::AnimController>(); }
};

class Light : public Traps {
 protected:
  void SetUp() override {
    // The skeleton is marked stunned before loading, so the first test can see that the light's
    // start-up clears it.
    w.prefs->setFloat("stopset2", 1);
    open(json::array({house_test::point("Lamp", 0, 0, 0, false), house_test::point("Stop", 0, 0, 0, false),
                      house_test::point("Start", 0, 0, 0, true),
                      {{"name", "Switch"},
                       {"behaviours",
                        {{{"class", "lightcontroller"}, {"dirlight", "Lamp"}, {"butstop", "Stop"}, {"skelanim", "SkeletonAnim"}},
                         {{"class", "LightToOff"}, {"dirlight", "Start"}}}}}}));
  }
  game::LightController& light() { return *w.object("Switch").behaviour<game::LightController>(); }
};

TEST_F(Light, BeginsWithTheSkeletonAwakeAndItsStartLightOutAfterThreeSeconds) {
  EXPECT_EQ(stunned(), 0);
  at(2.95);
  EXPECT_TRUE(shown("Start"));
  at(3.05);
  EXPECT_FALSE(shown("Start"));
}

TEST_F(Light, LightsThreeSecondsStunsSevenAndShowsTheStopMarkerToThirty) {
  // One press sets off everything: the lamp goes out and the stop marker appears at 3 s, the
  // skeleton wakes at 7, and the marker goes at 30. Each change is checked just before and just
  // after.
  light().LightOn();
  EXPECT_TRUE(shown("Lamp"));
  EXPECT_EQ(stunned(), 1);
  EXPECT_EQ(skeleton().triggerCount("dead"), 1u);
  EXPECT_FALSE(skeleton().getBool("walk"));
  at(2.95);
  EXPECT_TRUE(shown("Lamp"));
  EXPECT_FALSE(shown("Stop"));
  at(3.05);
  EXPECT_FALSE(shown("Lamp"));
  EXPECT_TRUE(shown("Stop"));
  at(6.95);
  EXPECT_EQ(stunned(), 1);
  at(7.05);
  EXPECT_EQ(stunned(), 0);
  EXPECT_TRUE(skeleton().getBool("walk"));
  at(29.95);
  EXPECT_TRUE(shown("Stop"));
  at(30.05);
  EXPECT_FALSE(shown("Stop"));
}

TEST_F(Light, ASecondPressRepeatsTheSequenceSoTheStunEndsSevenSecondsAfterIt) {
  light().LightOn();
  // The second press at 2 s has delays of its own, ending at 5, 9 and 32 s, and those of the first
  // press still run out at 3, 7 and 30. Only the wake-up at 7 must have no effect, or the second
  // stun would be cut two seconds short.
  at(2);
  light().LightOn();
  at(3.05);
  EXPECT_FALSE(shown("Lamp"));  // the first press's Off
  EXPECT_TRUE(shown("Stop"));
  at(7.05);
  EXPECT_EQ(stunned(), 1);  // the first press's wake-up was overtaken
  EXPECT_FALSE(skeleton().getBool("walk"));
  at(8.95);
  EXPECT_EQ(stunned(), 1);
  at(9.05);
  EXPECT_EQ(stunned(), 0);
  EXPECT_TRUE(skeleton().getBool("walk"));
  EXPECT_EQ(skeleton().triggerCount("dead"), 2u);
  at(30.05);
  EXPECT_FALSE(shown("Stop"));  // the first soff hides it while the second is pending
  at(31.95);
  EXPECT_FALSE(shown("Stop"));
}

// The pool reaches 2 to each side and the two visitors stand 20 away, so the physics brings
// nothing into it and into() and outOf() alone decide who is inside.
class Water : public Traps {
 protected:
  void SetUp() override {
    open(json::array({house_test::point("Sparks", 0, 0, 0, false),
                      {{"name", "Pool"},
                       {"parts", {{{"type", "BoxCollider"}, {"trigger", true}, {"size", {4, 2, 4}}}}},
                       {"behaviours", {{{"class", "electricityHurt"}, {"skelanim", "SkeletonAnim"}, {"elwater", "Sparks"}}}}},
                      {{"name", "Skeleton"}, {"position", {20, 0, 0}}, {"parts", {{{"type", "BoxCollider"}, {"trigger", true}}}}},
                      {{"name", "electro"}, {"position", {-20, 0, 0}}, {"parts", {{{"type", "BoxCollider"}, {"trigger", true}}}}}}));
  }
  game::ElectricWater& pool() { return *w.object("Pool").behaviour<game::ElectricWater>(); }
  void into(const char* name) { pool().zoneEnter(*w.object(name).part<eng::Collider>()); }
  void outOf(const char* name) { pool().zoneExit(*w.object(name).part<eng::Collider>()); }
};

TEST_F(Water, AloneNeitherTheSkeletonNorTheElectricThingDoesAnything) {
  into("Skeleton");
  at(0.5);
  EXPECT_EQ(stunned(), 0);
  // The skeleton leaves before the electric thing comes in, so the two are never together. The
  // sparks follow the electric thing alone, on at its entry and off at its exit.
  outOf("Skeleton");
  into("electro");
  EXPECT_TRUE(shown("Sparks"));
  at(1);
  EXPECT_EQ(stunned(), 0);
  outOf("electro");
  EXPECT_FALSE(shown("Sparks"));
  // Neither visit may use up the single stun, or a later meeting in the water would do nothing.
  EXPECT_FALSE(pool().stunUsed());
}

TEST_F(Water, StunsTheSkeletonOnceForSevenSeconds) {
  into("electro");
  into("Skeleton");
  // A few frames pass before the stun is looked for, so it need not begin within the call that
  // completes the pair. The end is checked at 7.1 for the same reason, to allow for a late
  // beginning.
  at(0.05);
  EXPECT_EQ(stunned(), 1);
  EXPECT_EQ(skeleton().triggerCount("dead"), 1u);
  EXPECT_FALSE(skeleton().getBool("walk"));
  at(6.95);
  EXPECT_EQ(stunned(), 1);
  at(7.1);
  EXPECT_EQ(stunned(), 0);
  EXPECT_TRUE(skeleton().getBool("walk"));
  // The electric thing is still in the pool, so coming back makes the pair complete again; only
  // the stun already used holds off a second one.
  outOf("Skeleton");
  into("Skeleton");
  at(8);
  EXPECT_EQ(stunned(), 0);
  EXPECT_EQ(skeleton().triggerCount("dead"), 1u);
}

// Two behaviours watch an object of their own for being moved away: the drain watches the plug and
// also raises the water, the wall watches the frame and only shows its control.
class Moved : public Traps {
 protected:
  void SetUp() override {
    open(json::array({house_test::point("Plug", 0, 0, 0), house_test::point("Rising", 0, -1, 0),
                      house_test::point("Frame", 5, 0, 0), house_test::point("Sign", 0, 0, 0, false),
                      house_test::point("Switch", 0, 0, 0, false),
                      {{"name", "Drain"},
                       {"behaviours",
                        {{{"class", "waterpluselectro"}, {"mobject", "Plug"}, {"action", "Sign"}, {"water", "Rising"},
                          {"speed", 0.5}}}}},
                      {{"name", "Wall"},
                       {"position", {5, 0, 0}},
                       {"behaviours", {{{"class", "whenyoumoveobject"}, {"mobject", "Frame"}, {"action", "Switch"}}}}}}));
  }
  float waterY() { return w.object("Rising").placement().position().y; }
  void move(const char* name, float x) {
    w.object(name).placement().setPosition({x, 0, 0});
    w.frame(kDt);
  }
};

TEST_F(Moved, AtExactlyTwoAwayTheControlShowsAndMovedBackItHides) {
  // The frame and its wall both begin at x 5, so 6.99 is 1.99 away and 7 is exactly 2. These whole
  // numbers are held exactly in a float, which makes the equality case reliable.
  move("Frame", 6.99f);
  EXPECT_FALSE(shown("Switch"));
  move("Frame", 7);
  EXPECT_TRUE(shown("Switch"));
  EXPECT_TRUE(w.object("Wall").behaviour<game::MoveReveal>()->moved());
  move("Frame", 5);
  EXPECT_FALSE(shown("Switch"));
}

TEST_F(Moved, TheWaterRisesWhileThePlugIsAwayAndStopsAtItsHeight) {
  at(1);
  EXPECT_EQ(waterY(), -1);
  move("Plug", 2);
  EXPECT_TRUE(shown("Sign"));
  at(1.5);
  // Half a second at 0.5 a second lifts the water by 0.25, from -1 to about -0.75. The tolerance
  // of 0.02 is worth four frames of 0.005.
  EXPECT_NEAR(waterY(), -1 + 0.5f * 0.5f, 0.02f);
  move("Plug", 0);  // back in place: it stays where it got to
  // The height is read after the frame in which the plug came back, so any later rise would show
  // as a difference.
  const float held = waterY();
  at(3);
  EXPECT_EQ(waterY(), held);
  EXPECT_FALSE(shown("Sign"));
  move("Plug", 3);
  // From about -0.75 to -0.43 is 0.32, or 0.64 s of rising, so at 6 s the water has long been at
  // rest.
  at(6);
  EXPECT_GE(waterY(), -0.43f);
  // One step lifts it by 0.005, the most it can pass the height by; the extra 1e-4 absorbs float
  // rounding.
  EXPECT_LT(waterY(), -0.43f + 0.5f * kDt + 1e-4f);  // the last step may pass the height
}

TEST_F(Traps, AFireBurnsFourSecondsAndRestsFourForEverAndAFireEffectIsCopiedWhereItsShooterIs) {
  open(json::array({house_test::point("Flames", 0, 0, 0, false), house_test::point("Puff", 0, 0, 0, false),
                    {{"name", "Trap"}, {"behaviours", {{{"class", "firetrap"}, {"firechecker", "Flames"}}}}},
                    {{"name", "Spout"},
                     {"position", {2, 1, 0}},
                     {"behaviours", {{{"class", "shootfire"}, {"fireex", "Puff"}}}}}}));
  // The fire first rests for a second, then burns from 1 to 5, rests to 9, burns to 13 and rests
  // to 17. Going on into the third burn shows that the rhythm repeats.
  for (auto [t, on] : {std::pair{0.95, false}, {1.05, true}, {4.95, true}, {5.05, false}, {8.95, false}, {9.05, true},
                       {12.95, true}, {13.05, false}, {17.05, true}}) {
    at(t);
    EXPECT_EQ(shown("Flames"), on) << t;
  }
  w.object("Spout").behaviour<game::FireShooter>()->fire();
  ASSERT_EQ(test::countNamed(w.scene(), "Puff(Clone)"), 1u);
  EXPECT_EQ(test::named(w.scene(), "Puff(Clone)")[0]->placement().position(), (eng::Vec3{2, 1, 0}));
}

TEST_F(Traps, ABystanderFleesAndScreamsFiveSecondsFromTheSkeletonOnly) {
  // The key is set before loading so that the check right after open() proves the bystander clears
  // it at start-up.
  w.prefs->setFloat("run", 1);
  open(json::array({{{"name", "Granny"},
                     {"parts",
                      {{{"type", "AnimController"}, {"parameters", {{"run", false}}}},
                       {{"type", "SoundSource"}, {"sound", "scream"}}}},
                     {"behaviours", {{{"class", "runaway"}, {"anim", "Granny"}, {"scream", "Granny"}}}}},
                    {{"name", "Skeleton"}, {"parts", {{{"type", "BoxCollider"}}}}},
                    {{"name", "Cat"}, {"parts", {{{"type", "BoxCollider"}}}}}}));
  EXPECT_EQ(w.prefs->getFloat("run"), 0);
  auto& granny = *w.object("Granny").behaviour<game::FleeingBystander>();
  auto& anim = *w.object("Granny").part<eng::AnimController>();
  // The cat comes first, while the bystander is still calm, so a reaction to just anyone would be
  // seen.
  granny.zoneEnter(*w.object("Cat").part<eng::Collider>());
  EXPECT_FALSE(anim.getBool("run"));
  granny.zoneEnter(*w.object("Skeleton").part<eng::Collider>());
  EXPECT_TRUE(anim.getBool("run"));
  EXPECT_TRUE(w.object("Granny").part<eng::SoundSource>()->isPlaying());
  EXPECT_EQ(w.prefs->getFloat("run"), 1);
  // The animator's flag and the shared key rise together at the contact and both have to be down
  // again after five seconds.
  at(4.95);
  EXPECT_TRUE(anim.getBool("run"));
  at(5.05);
  EXPECT_FALSE(anim.getBool("run"));
  EXPECT_EQ(w.prefs->getFloat("run"), 0);
}

TEST_F(Traps, ADoorSwingsOpenForThePlayerOnly) {
  open(json::array({{{"name", "Door"}, {"behaviours", {{{"class", "doorOpening"}}}}},
                    {{"name", "Skeleton"}, {"parts", {{{"type", "BoxCollider"}}}}},
                    {{"name", "player"}, {"parts", {{{"type", "BoxCollider"}}}}}}));
  auto& door = *w.object("Door").behaviour<game::SwingDoor>();
  door.zoneEnter(*w.object("Skeleton").part<eng::Collider>());
  EXPECT_EQ(w.object("Door").placement().rotation(), eng::Quat::identity());
  door.zoneEnter(*w.object("player").part<eng::Collider>());
  // The door is set to 245 degrees, the same facing as -115, so the sign of the quaternion says
  // nothing and only the size of the product is compared.
  EXPECT_GT(std::abs(eng::dot(w.object("Door").placement().rotation(), eng::Quat::euler({0, 245, 0}))), 0.9999f);
  EXPECT_TRUE(w.log().containsText("That it is!"));
}

}  // namespace
