// The followers and small behaviours: the smoothed follow camera, the look-at turner, the
// drifter, the navigation chaser, the flickering light and the age roller.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Scene.h"
#include "engine/media/SoundSource.h"
#include "engine/nav/NavAgent.h"
#include "game/proto/AgeRoller.h"
#include "game/proto/Drifter.h"
#include "support/GameWorld.h"

namespace {
using eng::Vec3;

// The tolerance bounds the straight-line distance, not each axis apart, and a distance equal to it
// still passes.
bool near(Vec3 a, Vec3 b, float tol) { return distance(a, b) <= tol; }
// Judges by the angle between the two rotations, so small rounding differences in the components
// do not matter.
bool same(eng::Quat a, eng::Quat b) { return eng::angle(a, b) < 0.01f; }
std::string str(Vec3 v) {
  std::ostringstream os;
  os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return os.str();
}

// A target at (50, 4, -30), turned; a camera at (10, 10, 10) following it.
std::string followScene(const std::string& fields) {
  // The extra fields are pasted right behind "distancez", so they must be empty or begin with a
  // comma for the text to stay valid JSON.
  return R"({"objects": [
    {"name": "Target", "position": [50, 4, -30], "euler": [10, 30, 5]},
    {"name": "Cam", "position": [10, 10, 10], "euler": [0, 0, 0], "parts": [{"type": "ViewCamera"}],
     "behaviours": [{"class": "CameraFollow", "smoothness": 0.3, "xdist": 1, "heighty": 6, "distancez": -8)" +
         fields + "}]}]}";
}

struct Follow : ::testing::Test {
  test::GameWorld w;
  // Looks the camera up on each call, because some tests load the scene several times and a
  // reference kept from before would belong to the old one.
  eng::Placement& cam() { return w.object("Cam").placement(); }
};

TEST_F(Follow, WithoutATargetTheCameraIsLeftAlone) {
  w.loadText(followScene(""));
  w.run(2);
  // Exact equality is meant here: without a target nothing may be written, not even a tiny step.
  EXPECT_EQ(cam().position(), (Vec3{10, 10, 10}));
  EXPECT_EQ(cam().rotation(), eng::Quat::identity());
}

TEST_F(Follow, AnAxisItDoesNotFollowGlidesToZero) {
  struct Case {
    const char* fields;
    Vec3 goal;
  };
  // Target plus offset is (51, 10, -38); a switched-off axis goes to 0, not where it was.
  const Case cases[] = {
      {R"(, "xMove": false)", {0, 10, -38}},
      {R"(, "yMove": false)", {51, 0, -38}},
      {R"(, "zMove": false)", {51, 10, 0}},
      {"", {51, 10, -38}},
  };
  for (const Case& c : cases) {
    // Loading again puts the camera back at (10, 10, 10), so each case glides from the same start.
    w.loadText(followScene(std::string(R"(, "camTarget": "Target")") + c.fields));
    w.frame();
    // It glides: after a frame it has moved, but not all the way.
    EXPECT_GT(distance(cam().position(), c.goal), 5) << c.fields;
    // For the last case the start is about 63.1 from the goal (41 along x, 48 along z), so one
    // frame must end between 5 and 63.1.
    EXPECT_LT(distance(cam().position(), c.goal), distance(Vec3{10, 10, 10}, c.goal)) << c.fields;
    // Three seconds are ten times the smoothness of 0.3, which leaves the glide time to settle
    // within a hundredth.
    w.run(3);
    EXPECT_TRUE(near(cam().position(), c.goal, 0.01f)) << c.fields << " " << str(cam().position());
  }
}

TEST_F(Follow, ItNeverOvershootsTheGoal) {
  w.loadText(followScene(R"(, "camTarget": "Target")"));
  // Larger than any distance that can occur here, so the first frame passes the comparison with
  // the previous one.
  float last = 1e9f;
  for (int i = 0; i < 180; ++i) {
    w.frame();
    const float x = cam().position().x;
    // The camera comes from x 10, so passing the goal would show as an x above 51. The next check
    // also rules out moving back on the way.
    EXPECT_LE(x, 51 + 1e-3f);
    EXPECT_LE(std::abs(51 - x), last + 1e-4f);
    last = std::abs(51 - x);
  }
}

TEST_F(Follow, ItsAnglesAreTheTargetsOrFixedOnesAtOnce) {
  w.loadText(followScene(
      R"(, "camTarget": "Target", "RotCopyX": false, "RotCopyY": false, "RotCopyZ": false, "Xrot": 40, "Yrot": -20, "Zrot": 3)"));
  // A single frame has to be enough: unlike the position, the angles are not smoothed.
  w.frame();
  EXPECT_TRUE(same(cam().rotation(), eng::Quat::euler(40, -20, 3))) << str(cam().eulerAngles());
  // Mixes both sources: x 10 and z 5 come from the target, while the fixed 90 replaces its y of
  // 30.
  w.loadText(followScene(R"(, "camTarget": "Target", "RotCopyY": false, "Yrot": 90)"));
  w.frame();
  EXPECT_TRUE(same(cam().rotation(), eng::Quat::euler(10, 90, 5))) << str(cam().eulerAngles());
  // With no rotation fields given, all three angles are copied, so the two rotations must agree.
  w.loadText(followScene(R"(, "camTarget": "Target")"));
  w.frame();
  EXPECT_TRUE(same(cam().rotation(), w.object("Target").placement().rotation()));
}

TEST(LookAtTarget, TurnsItsForwardAxisToTheTargetEveryTick) {
  test::GameWorld w;
  w.loadText(R"({"objects": [{"name": "Target", "position": [3, 0, 3]},
    {"name": "Head", "behaviours": [{"class": "lookatscript", "target": "Target"}]}]})");
  w.frame();
  eng::Placement& head = w.object("Head").placement();
  EXPECT_TRUE(near(head.forward(), Vec3{1, 0, 1}.normalized(), 1e-5f)) << str(head.forward());
  // Head and target are at the same height, so turning must leave the up axis upright, without
  // tilt or roll.
  EXPECT_TRUE(near(head.up(), Vec3::up(), 1e-5f));
  w.object("Target").placement().setPosition({-2, 0, 0});
  w.frame();
  EXPECT_TRUE(near(head.forward(), Vec3{-1, 0, 0}, 1e-5f)) << str(head.forward());
}

TEST(Drifter, DriftsATenthAlongEachOwnAxisEveryFrameWhateverItsLength) {
  // Two frame rates show that the step belongs to the frame and not to the time: one second gives
  // 60 steps (6 along each axis) or 30 steps (3).
  for (int fps : {60, 30}) {
    test::GameWorld w;
    w.loadText(R"({"objects": [{"name": "Balloon", "euler": [0, 90, 0], "parts": [{"type": "PhysicsBody", "isKinematic": true}],
      "behaviours": [{"class": "followme"}]}]})");
    const Vec3 start = w.object("Balloon").placement().position();
    w.run(1.0, 1.0 / fps);
    const Vec3 moved = w.object("Balloon").placement().position() - start;
    // Turned a quarter about Y, its own x is the world's -z, its z the world's x.
    const float perAxis = 0.1f * static_cast<float>(fps);
    // At 60 fps the expected move is (6, 6, -6). One frame too many or too few would be off by
    // about 0.17, well beyond the tolerance.
    EXPECT_TRUE(near(moved, Vec3{perAxis, perAxis, -perAxis}, 0.05f)) << fps << " fps: " << str(moved);
    EXPECT_TRUE(w.object("Balloon").behaviour<game::Drifter>()->body());
  }
}

TEST(DestinationSetter, SendsTheAgentWhereTheAimIsEveryTick) {
  test::GameWorld w;
  w.loadText(R"({"objects": [
    {"name": "Ground", "parts": [{"type": "PlaneCollider", "size": [30, 30], "walkable": true}]},
    {"name": "Dog", "position": [-8, 0, -8], "parts": [{"type": "NavAgent", "speed": 4, "radius": 0.3}]},
    {"name": "Ball", "position": [6, 0, 5]},
    {"name": "Chaser", "behaviours": [{"class": "SetDestin", "Subject": "Dog", "Aim": "Ball"}]}]})");
  w.frame();
  auto& dog = *w.object("Dog").part<eng::NavAgent>();
  EXPECT_EQ(dog.destination(), (Vec3{6, 0, 5}));
  w.object("Ball").placement().setPosition({-6, 0, 7});
  // One frame after the ball has moved, the agent must have the new place, so the aim is read
  // again each tick and not just at the start.
  w.frame();
  EXPECT_EQ(dog.destination(), (Vec3{-6, 0, 7}));
  // The way to the new place is about 15.1 m, some 3.8 seconds at speed 4, so five seconds leave a
  // margin.
  w.run(5);
  EXPECT_LT(distance(w.object("Dog").placement().position(), Vec3{-6, 0, 7}), 1.0f);
}

TEST(LightFlicker, DrawsItsIntensityBetweenItsBoundsEveryTickAndIsSteadyWhenTheyMeet) {
  struct Case {
    float low, high;
  };
  for (const Case c : {Case{2, 3}, Case{1.5f, 1.5f}}) {
    test::GameWorld w;
    // The lamp starts at 9, outside both ranges, so a tick that did not write the intensity would
    // fail the bounds.
    w.loadText(R"({"objects": [{"name": "Lamp", "parts": [{"type": "Light", "kind": "point", "intensity": 9}],
      "behaviours": [{"class": "LightFlicker", "light": "Lamp", "minIntensity": )" +
               std::to_string(c.low) + R"(, "maxIntensity": )" + std::to_string(c.high) + "}]}]}");
    std::set<float> seen;
    for (int i = 0; i < 60; ++i) {
      w.frame();
      const float v = w.object("Lamp").part<eng::Light>()->intensity;
      EXPECT_GE(v, c.low);
      EXPECT_LE(v, c.high);
      seen.insert(v);
    }
    // A real range must give more than one value in 60 frames, while equal bounds must give the
    // same one each time.
    EXPECT_EQ(seen.size() > 1, c.low < c.high) << c.low << ".." << c.high;
  }
}

TEST(AgeRoller, DrawsAWholeAgeFrom1To99WritesTheFirstToTheLogAndKeepsEachNewOne) {
  test::GameWorld w;
  w.loadText(R"({"objects": [{"name": "Roller", "behaviours": [{"class": "ageRoller"}]}]})");
  w.frame();
  auto& roller = *w.object("Roller").behaviour<game::AgeRoller>();
  const int first = roller.currentAge();
  EXPECT_GE(first, 1);
  EXPECT_LE(first, 99);
  // Checked before vivod() is called below, so the entry can only come from the draw made at the
  // start.
  EXPECT_EQ(w.log().countText(std::to_string(first)), 1u);
  std::set<int> seen;
  // With even draws, the chance that a given age is missing after 3000 of them is (98/99)^3000,
  // about 6e-14, so asking for all 99 does not make the test flaky.
  for (int i = 0; i < 3000; ++i) {
    const int age = roller.vivod();
    EXPECT_EQ(roller.currentAge(), age);
    seen.insert(age);
  }
  // The set is sorted, so its first and last elements are the extremes. Together with the size of
  // 99 they prove that each whole number from 1 to 99 came up and nothing else.
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 99);
  EXPECT_EQ(seen.size(), 99u);
}

}  // namespace
