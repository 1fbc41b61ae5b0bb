// The run's two players walking: the boy (TapWalker) to where a finger touches the floor, the dog
// (StickWalker) the way its stick is pushed as seen from its camera; both stop at solid things
// and slide along them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimController.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/decor/StickWalker.h"
#include "game/decor/TapWalker.h"
#include "support/GameWorld.h"
#include "support/Pointer.h"

namespace {
using eng::InputEvent;
using eng::Vec2;
using eng::Vec3;

// A camera 10 m above the floor looking straight down sees 6.5 m across and 11.55 m up the
// screen: screen (0.5, 0.5) is world (0, 0, 0). A wall stands at x 3 to 3.4; a panel covers the
// screen's left fifth.
constexpr float kMetresPerX = 6.4951905f;
constexpr float kMetresPerY = 11.547005f;
Vec2 screenOf(float x, float z) { return {0.5f + x / kMetresPerX, 0.5f + z / kMetresPerY}; }

constexpr const char* kField = R"({"objects": [
  {"name": "Floor", "parts": [{"type": "BoxCollider", "size": [40, 0.1, 40], "center": [0, -0.05, 0]}]},
  {"name": "Wall", "position": [3.2, 1.5, 0], "parts": [{"type": "BoxCollider", "size": [0.4, 3, 40]}]},
  {"name": "Camera", "tag": "MainCamera", "position": [0, 10, 0], "euler": [90, 0, 0], "parts": [{"type": "ViewCamera"}]},
  {"name": "Boy", "layer": "Ignore Raycast", "behaviours": [{"class": "TapWalker", "speed": 3, "figure": "Boy/Figure",
    "animator": "Boy/Figure", "view": "Camera"}],
   "children": [{"name": "Figure", "parts": [{"type": "AnimController", "parameters": {"walk": false}}]}]},
  {"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [
    {"name": "Panel", "parts": [{"type": "UiRect", "anchor": "left", "pos": [108, 0], "size": [216, 1920]}, {"type": "Image"}]}]}
]})";

class Tapping : public ::testing::Test {
 protected:
  test::GameWorld w;
  void SetUp() override {
    w.loadText(kField);
    w.frame();
  }
  void tap(Vec2 at) {
    test::queuePointer(w, InputEvent::Kind::PointerDown, at);
    w.frame();
    test::queuePointer(w, InputEvent::Kind::PointerUp, at);
    w.frame();
  }
  Vec3 boy() { return w.object("Boy").placement().position(); }
};

TEST_F(Tapping, TheBoyWalksToWhereTheFloorWasTappedAndStandsThere) {
  tap(screenOf(2, 1.5f));
  w.run(0.3);
  EXPECT_TRUE(w.object("Boy/Figure").part<eng::AnimController>()->getBool("walk"));
  const Vec3 facing = w.object("Boy/Figure").placement().forward();
  EXPECT_GT(facing.x, 0.5f) << "it turns to the way it goes";
  EXPECT_GT(facing.z, 0.3f);
  w.run(2);
  EXPECT_NEAR(boy().x, 2, 0.2f);
  EXPECT_NEAR(boy().z, 1.5f, 0.2f);
  EXPECT_EQ(boy().y, 0);
  EXPECT_FALSE(w.object("Boy/Figure").part<eng::AnimController>()->getBool("walk"));
}

TEST_F(Tapping, AWallStopsHimAndHeSlidesAlongIt) {
  tap(screenOf(6, 3));  // beyond the wall, up and to the right
  w.run(4);
  EXPECT_LT(boy().x, 3.0f - 0.25f) << "not through the wall";
  EXPECT_GT(boy().x, 2.5f) << "up against it";
  EXPECT_GT(boy().z, 2.4f) << "sliding along it the way he was sent";
}

TEST_F(Tapping, WhileTheFingerStaysDownHeFollowsIt) {
  test::queuePointer(w, InputEvent::Kind::PointerDown, screenOf(1, 0));
  w.run(0.5);
  for (int i = 1; i <= 20; ++i) {
    test::queuePointer(w, InputEvent::Kind::PointerMove, screenOf(1, -0.15f * static_cast<float>(i)));
    w.run(0.1);
  }
  w.run(1.5);
  EXPECT_NEAR(boy().x, 1, 0.2f);
  EXPECT_NEAR(boy().z, -3, 0.2f);
}

TEST_F(Tapping, ATouchOnTheInterfaceIsNoOrderToWalk) {
  tap({0.1f, 0.8f});
  w.run(1);
  EXPECT_EQ(boy(), Vec3{});
}

// The dog with its stick on a canvas and its camera looking along +x, tipped down.
constexpr const char* kYard = R"({"objects": [
  {"name": "Floor", "parts": [{"type": "BoxCollider", "size": [40, 0.1, 40], "center": [0, -0.05, 0]}]},
  {"name": "Camera", "position": [-6, 7, 0], "euler": [44, 90, 0], "parts": [{"type": "ViewCamera"}]},
  {"name": "Dog", "behaviours": [{"class": "StickWalker", "speed": 4, "stick": "Canvas/Stick", "view": "Camera"}]},
  {"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [
    {"name": "Stick", "parts": [{"type": "UiRect", "anchor": "bottomLeft", "pos": [540, 300], "size": [400, 400]},
      {"type": "Joystick", "radius": 150}]}]}
]})";

TEST(StickWalking, TheDogGoesTheWayTheStickIsPushedAsSeenFromItsCamera) {
  struct Case {
    Vec2 push;    // pixels from the stick's middle
    Vec3 towards; // where the dog should be going
  } cases[] = {
      {{0, 150}, {1, 0, 0}},    // up: away from the camera
      {{150, 0}, {0, 0, -1}},   // right on the screen
      {{-150, 0}, {0, 0, 1}},
      {{0, -150}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.push.x << "," << c.push.y);
    test::GameWorld w;
    w.loadText(kYard);
    w.frame();
    test::queuePointer(w, InputEvent::Kind::PointerDown, {540.0f / 1080, 300.0f / 1920});
    w.frame();
    test::queuePointer(w, InputEvent::Kind::PointerMove, {(540 + c.push.x) / 1080, (300 + c.push.y) / 1920});
    w.run(1);
    const Vec3 moved = w.object("Dog").placement().position();
    EXPECT_GT(eng::dot(moved, c.towards), 2.5f) << "about 4 m/s once going";
    EXPECT_LT(std::abs(eng::dot(moved, Vec3{c.towards.z, 0, -c.towards.x})), 0.1f) << "and straight";
  }
}

TEST(StickWalking, AHiddenStickLeavesTheDogStanding) {
  test::GameWorld w;
  w.loadText(kYard);
  w.frame();
  test::queuePointer(w, InputEvent::Kind::PointerDown, {540.0f / 1080, 300.0f / 1920});
  test::queuePointer(w, InputEvent::Kind::PointerMove, {540.0f / 1080, 450.0f / 1920});
  w.frame();
  w.object("Canvas/Stick").setActive(false);
  w.run(1);
  EXPECT_LT(w.object("Dog").placement().position().length(), 0.1f);
}

TEST(StickWalking, ThePushTowardADirectionIsTheOneThatSendsTheDogThere) {
  test::GameWorld w;
  w.loadText(kYard);
  w.frame();
  const eng::Placement& camera = w.object("Camera").placement();
  for (Vec3 d : {Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{-1, 0, -1}, Vec3{3, 5, -2}}) {
    const Vec2 push = game::StickWalker::pushToward(camera, d);
    EXPECT_NEAR(std::hypot(push.x, push.y), 1, 1e-4f);
    const Vec3 wish = game::StickWalker::wishFor(camera, push);
    const Vec3 flat = Vec3{d.x, 0, d.z}.normalized();
    EXPECT_NEAR(wish.x, flat.x, 1e-4f);
    EXPECT_NEAR(wish.z, flat.z, 1e-4f);
  }
}

}  // namespace
