// Bursts: a thrown object bursts once (the effect at once, its remains 0.1 s later), the mid
// burst makes two effects, the red one raises the skeleton's standstill counter once; objects
// that burst by themselves, and effects that clear themselves away.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Placement.h"
#include "game/throwing/DelayedRemoval.h"
#include "game/throwing/Throwable.h"
#include "game/throwing/TimedBurst.h"
#include "support/Census.h"
#include "support/GameWorld.h"

namespace {

// The step is finer than the 0.02 s margins that the timing checks leave on either side of a
// deadline.
constexpr double kDt = 0.01;

// The effect and the remains are inactive templates. What a burst makes are copies named with
// "(Clone)", so counting that name leaves the templates out.
class Thrown : public ::testing::Test {
 protected:
  test::GameWorld w;
  double t0 = 0;
  void SetUp() override {
    w.loadText(R"({"objects": [
      {"name": "Effect", "active": false},
      {"name": "Remains", "active": false},
      {"name": "Thing", "position": [1, 2, 3], "behaviours": [
        {"class": "objectscript", "burst": "Effect", "cube": "Effect", "what": "Remains"}]}
    ]})");
    w.frame(kDt);
    // Loading has already used up a frame, so the tests measure their times from here and runTo()
    // adds this offset.
    t0 = w.runtime->clock().time();
  }
  game::Throwable& thing() { return *w.object("Thing").behaviour<game::Throwable>(); }
  std::size_t effects() const { return test::countNamed(w.scene(), "Effect(Clone)"); }
  std::size_t remains() const { return test::countNamed(w.scene(), "Remains(Clone)"); }
  bool thingThere() const { return test::countNamed(w.scene(), "Thing") == 1; }
  void runTo(double seconds) { w.runUntil(t0 + seconds, kDt); }
};

TEST_F(Thrown, BurstsOnceThoughHitTwiceInTheSameInstant) {
  thing().Burst();
  thing().Burst();
  // The first call takes the count to 0, and at 0 the second call makes no further effect.
  EXPECT_EQ(thing().num(), 0);
  EXPECT_EQ(effects(), 1u);
  EXPECT_EQ(test::named(w.scene(), "Effect(Clone)")[0]->placement().position(), (eng::Vec3{1, 2, 3}));
  // The checks at 0.08 and 0.12 s bracket the 0.1 s after which the object is replaced by its
  // remains at the same place.
  runTo(0.08);
  EXPECT_TRUE(thingThere());
  EXPECT_EQ(remains(), 0u);
  runTo(0.12);
  EXPECT_FALSE(thingThere());
  ASSERT_EQ(remains(), 1u);
  EXPECT_EQ(test::named(w.scene(), "Remains(Clone)")[0]->placement().position(), (eng::Vec3{1, 2, 3}));
  // Runs well past the burst so that a late second effect or second remains would be caught.
  runTo(1);
  EXPECT_EQ(effects(), 1u);
  EXPECT_EQ(remains(), 1u);
}

TEST_F(Thrown, BurstMidMakesAnEffectNowAndAnotherWithTheBurstLater) {
  // This makes one effect at once and starts the burst 0.8 s later, which makes the second. The
  // object then goes after the usual 0.1 s, at about 0.9 s, hence the checks at 0.78, 0.82 and
  // 0.92.
  thing().BurstMid();
  EXPECT_EQ(effects(), 1u);
  EXPECT_EQ(w.log().countText("what"), 1u);
  runTo(0.78);
  EXPECT_EQ(effects(), 1u);
  runTo(0.82);
  EXPECT_EQ(effects(), 2u);
  EXPECT_TRUE(thingThere());
  runTo(0.92);
  EXPECT_FALSE(thingThere());
  EXPECT_EQ(remains(), 1u);
}

TEST_F(Thrown, BurstRedRaisesTheStandstillCounterOnceAndSetsTheSkeletonsSpeed) {
  // The counter starts at 2, so 3 at the end proves a single raise; two would give 4.
  w.prefs->setFloat("axenum1", 2);
  thing().BurstRed();
  thing().BurstRed();
  // The red burst also uses up the object's one burst, so an ordinary burst after it adds no
  // effect.
  thing().Burst();
  EXPECT_EQ(w.prefs->getFloat("axenum1"), 3);
  EXPECT_EQ(w.prefs->getFloat("EnemySpeed"), 8);
  EXPECT_EQ(w.log().countText("what"), 1u);
  EXPECT_EQ(effects(), 1u);
  // After a red burst the remains take 0.5 s to come, not 0.1 s.
  runTo(0.45);
  EXPECT_TRUE(thingThere());
  runTo(0.55);
  EXPECT_FALSE(thingThere());
  EXPECT_EQ(remains(), 1u);
}

TEST_F(Thrown, GBurstBurstsThreeSecondsLater) {
  thing().GBurst();
  runTo(2.95);
  EXPECT_EQ(effects(), 0u);
  runTo(3.05);
  EXPECT_EQ(effects(), 1u);
}

TEST_F(Thrown, BursTestArmsABurstObjectAgain) {
  thing().Burst();
  // Puts the count back to 1, so the next burst makes a second effect even though the first has
  // not yet removed the object.
  thing().BursTest();
  EXPECT_EQ(thing().num(), 1);
  thing().Burst();
  EXPECT_EQ(effects(), 2u);
}

TEST(Bursting, BurstsAfterItsDelaySwellsEveryPhysicsStepAndIsGoneSoonAfter) {
  test::GameWorld w;
  w.loadText(R"({"objects": [
    {"name": "Explosion", "active": false},
    {"name": "Crate", "position": [4, 0, 5], "behaviours": [
      {"class": "bursting", "ObjectForBurst": "Crate/Intact", "RubbishfromTheObject": "Crate/Debris",
       "timeUntilBurst": 1, "plus": 0.5, "explosion": "Explosion"}],
     "children": [{"name": "Intact"}, {"name": "Debris", "active": false}]}
  ]})");
  constexpr double kStep = 0.02;  // one physics step a frame
  auto& crate = *w.object("Crate").behaviour<game::TimedBurst>();
  w.runUntil(0.97, kStep);
  EXPECT_FALSE(crate.isBurst());
  EXPECT_TRUE(w.scene().find("Crate/Intact"));
  EXPECT_EQ(w.object("Crate").placement().localScale(), (eng::Vec3{1, 1, 1}));
  while (!crate.isBurst()) w.frame(kStep);
  // The burst falls on a whole step, so it may be off by one step of 0.02 s; the extra 0.001
  // allows for rounding.
  EXPECT_NEAR(w.runtime->clock().time(), 1.0, 0.021);
  EXPECT_EQ(test::countNamed(w.scene(), "Intact"), 0u);
  EXPECT_TRUE(w.object("Crate/Debris").activeSelf());
  ASSERT_EQ(test::countNamed(w.scene(), "Explosion(Clone)"), 1u);
  EXPECT_EQ(test::named(w.scene(), "Explosion(Clone)")[0]->placement().position(), (eng::Vec3{4, 0, 5}));
  // One frame is one physics step here, which adds `plus` once to each axis: 1 + 0.5 = 1.5.
  w.frame(kStep);
  EXPECT_EQ(w.object("Crate").placement().localScale(), (eng::Vec3{1.5f, 1.5f, 1.5f}));
  w.runUntil(1.1, kStep);
  EXPECT_EQ(test::countNamed(w.scene(), "Crate"), 0u);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST(BurstDestroy, JumpsAwayAfterTimAndIsDestroyedTwoSecondsLater) {
  test::GameWorld w;
  w.loadText(R"({"objects": [{"name": "Splash", "position": [1, 2, 3], "behaviours": [{"class": "burstdestroy"}]}]})");
  // The scene sets no value, so this is the default delay, on which the times below depend.
  EXPECT_EQ(w.object("Splash").behaviour<game::DelayedRemoval>()->tim, 2);
  w.runUntil(1.95, kDt);
  EXPECT_EQ(w.object("Splash").placement().position(), (eng::Vec3{1, 2, 3}));
  w.runUntil(2.05, kDt);
  // The jump adds 100 to each coordinate. The object still exists after it and is destroyed only
  // at 2 + 2 = 4 s.
  EXPECT_EQ(w.object("Splash").placement().position(), (eng::Vec3{101, 102, 103}));
  w.runUntil(3.95, kDt);
  EXPECT_EQ(test::countNamed(w.scene(), "Splash"), 1u);
  w.runUntil(4.05, kDt);
  EXPECT_EQ(test::countNamed(w.scene(), "Splash"), 0u);
}

}  // namespace
