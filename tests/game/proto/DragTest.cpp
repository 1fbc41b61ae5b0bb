// The mouse drag (MouseDrag): what can be taken, what taking and letting go change, the force of
// mouse movement in the view plane and in the horizontal plane, the wheel's torque, the hand icon
// and the cursor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/Gui.h"
#include "game/proto/MouseDrag.h"
#include "support/GameWorld.h"
#include "support/Pointer.h"

namespace {
using eng::InputEvent;
using eng::Vec3;

// The main camera at the origin, turned by `euler`, looks at a crate 8 m ahead of it (before the
// turn: along +z); a second crate stands beside it. Nothing pulls them down, so they stay put
// until the mouse moves them (whether gravity is on is what the tests read).
std::string dragScene(float crateMass, const std::string& dragFields, Vec3 euler = {}) {
  auto crate = [](const char* name, float x, float mass) {
    return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 8], "parts": [{"type": "BoxCollider"}, {"type": "PhysicsBody", "mass": )" + std::to_string(mass) +
           R"(, "drag": 0.5, "angularDrag": 0.2}]})";
  };
  const Vec3 e = euler;
  return R"({"settings": {"gravity": [0, 0, 0]}, "objects": [
    {"name": "Cam", "tag": "MainCamera", "euler": [)" +
         std::to_string(e.x) + ", " + std::to_string(e.y) + ", " + std::to_string(e.z) + R"(],
     "parts": [{"type": "ViewCamera"}]},
    )" + crate("Crate", 0, crateMass) +
         ", " + crate("Other", 2.5f, 1) + R"(,
    {"name": "Hand", "behaviours": [{"class": "draganddrop", "handIcon": "hand", "iconSize": 80)" +
         dragFields + "}]}]}";
}

struct Drag : ::testing::Test {
  test::GameWorld w;
  // The input carries over from scene to scene: each case starts with the buttons up.
  void open(float mass, const std::string& fields = "", Vec3 euler = {}) {
    InputEvent up;
    up.kind = InputEvent::Kind::MouseButton;
    up.button = 1;
    in().queue(up);
    test::queuePointer(w, InputEvent::Kind::PointerUp, {0.5f, 0.5f});
    w.loadText(dragScene(mass, fields, euler));
    w.frames(2);
  }
  game::MouseDrag& drag() { return *w.object("Hand").behaviour<game::MouseDrag>(); }
  eng::PhysicsBody& body(const char* name) { return *w.object(name).part<eng::PhysicsBody>(); }
  eng::Input& in() { return w.runtime->input(); }
  void right(bool down, eng::Vec2 at = {0.5f, 0.5f}) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseButton;
    e.button = 1;
    e.down = down;
    e.pos = at;
    in().queue(e);
    w.frame();
  }
  void move(eng::Vec2 to) {
    test::queuePointer(w, InputEvent::Kind::PointerMove, to);
    w.frame();
  }
  void leftClick(eng::Vec2 at) {
    test::queuePointer(w, InputEvent::Kind::PointerDown, at);
    w.frame();
    test::queuePointer(w, InputEvent::Kind::PointerUp, at);
    w.frame();
  }
  void scroll(float notches) {
    InputEvent e;
    e.kind = InputEvent::Kind::Scroll;
    e.scroll = notches;
    in().queue(e);
    w.frame();
  }
  // How far the main camera's ray through the centre of the screen meets the crate.
  float crateDistance() {
    const eng::ViewCamera& cam = *eng::mainCamera(w.scene());
    auto hit = w.scene().system<eng::PhysicsWorld>()->raycast(cam.viewportPointToRay({0.5f, 0.5f}));
    EXPECT_TRUE(hit);
    return hit ? hit->distance : 0;
  }
};

TEST_F(Drag, OnlyObjectsLighterThanTheMaximumAndNearerThanTheMaximumDistanceAreTaken) {
  struct Case {
    const char* name;
    float mass, maxMass;
    int distanceSteps;  // maxDistance: the crate's distance moved by this many float steps (0: exactly it)
    bool taken;
  };
  const Case cases[] = {
      {"light and near", 2, 10, 1000, true},
      {"exactly the largest mass", 10, 10, 1000, false},
      {"heavier", 12, 10, 1000, false},
      {"just lighter", std::nextafter(10.0f, 0.0f), 10, 1000, true},
      {"exactly at the largest distance", 2, 10, 0, false},
      {"just nearer than it", 2, 10, 1, true},
      {"farther", 2, 10, -1000, false},
  };
  for (const Case& c : cases) {
    open(c.mass);
    float reach = crateDistance();
    for (int i = 0; i < std::abs(c.distanceSteps); ++i) reach = std::nextafter(reach, c.distanceSteps > 0 ? 1e9f : 0.0f);
    drag().maxObjectMass = c.maxMass;
    drag().maxDistance = reach;
    const std::size_t said = w.log().countText("Выбран объект: Crate");
    right(true);
    EXPECT_EQ(drag().held() == &w.object("Crate"), c.taken) << c.name;
    EXPECT_EQ(w.log().countText("Выбран объект: Crate"), said + (c.taken ? 1 : 0)) << c.name;
  }
}

TEST_F(Drag, TakingLiftsItSwitchesOffItsGravityAndDragsItUntilLetGo) {
  open(2, R"(, "velocity": 12)");
  const float y = w.object("Crate").placement().position().y;
  right(true);
  ASSERT_EQ(drag().held(), &w.object("Crate"));
  EXPECT_NEAR(w.object("Crate").placement().position().y, y + 0.1f, 1e-3f);
  EXPECT_FALSE(body("Crate").useGravity());
  EXPECT_EQ(body("Crate").drag(), 4);
  EXPECT_EQ(body("Crate").angularDrag(), 4);
  EXPECT_TRUE(drag().inViewPlane());
  right(false);
  EXPECT_EQ(drag().held(), nullptr);
  EXPECT_TRUE(body("Crate").useGravity());
  EXPECT_EQ(body("Crate").drag(), 0.5f);
  EXPECT_EQ(body("Crate").angularDrag(), 0.2f);
  EXPECT_TRUE(in().cursorVisible);
}

TEST_F(Drag, ARayThatMissesKeepsTheHeldObjectAndASecondObjectIsNotTaken) {
  open(2);
  right(true);
  ASSERT_EQ(drag().held(), &w.object("Crate"));
  move({0.05f, 0.95f});  // over the empty sky
  EXPECT_EQ(drag().held(), &w.object("Crate"));
  const eng::Vec2 other = [&] {
    const Vec3 s = eng::mainCamera(w.scene())->worldToScreen(w.object("Other").placement().position());
    return eng::Vec2{s.x / 1080, s.y / 1920};
  }();
  move(other);
  right(true, other);
  EXPECT_EQ(drag().held(), &w.object("Crate"));
  EXPECT_TRUE(body("Other").useGravity());
}

TEST_F(Drag, TheWheelSpinsItAboutTheCamerasForwardOrRightAxis) {
  struct Case {
    float notches;
    bool viewPlane;
    Vec3 torque;  // the camera is turned a quarter about Y: its forward is the world's +x, its right -z
  };
  const Case cases[] = {
      {0, true, {0, 0, 0}}, {1, true, {1, 0, 0}}, {-1, true, {-1, 0, 0}},
      {0, false, {0, 0, 0}}, {1, false, {0, 0, -1}}, {-1, false, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    open(2, "", {0, 90, 0});
    w.object("Crate").placement().setPosition({8, 0, 0});
    w.frame();
    right(true);  // every pickup starts in the view plane; a left click switches
    ASSERT_TRUE(drag().held());
    if (!c.viewPlane) leftClick({0.5f, 0.5f});
    ASSERT_EQ(drag().inViewPlane(), c.viewPlane);
    scroll(c.notches);
    EXPECT_LT(distance(drag().steeringTorque(), c.torque), 1e-5f) << c.notches << " " << c.viewPlane;
  }
}

TEST_F(Drag, MouseMovementPushesTheHeldObjectInTheViewPlaneOrOnlyHorizontally) {
  for (bool viewPlane : {true, false}) {
    // The camera looks down at 40 degrees, so its up and forward axes both lean.
    open(2, "", {40, 0, 0});
    const Vec3 s = eng::mainCamera(w.scene())->worldToScreen(w.object("Crate").placement().position());
    const eng::Vec2 at{s.x / 1080, s.y / 1920};
    move(at);
    right(true, at);
    ASSERT_TRUE(drag().held());
    if (!viewPlane) leftClick(at);
    ASSERT_EQ(drag().inViewPlane(), viewPlane);
    const Vec3 before = w.object("Crate").placement().position();
    for (int i = 1; i <= 20; ++i) move({at.x + 0.003f * i, at.y + 0.004f * i});  // up and to the right
    const Vec3 force = drag().steeringForce();
    const Vec3 moved = w.object("Crate").placement().position() - before;
    EXPECT_GT(moved.x, 0.05f) << viewPlane;
    if (viewPlane) {
      EXPECT_GT(std::abs(force.y), 0.1f);
      EXPECT_GT(moved.y, 0.05f);
    } else {
      EXPECT_EQ(force.y, 0);
      EXPECT_NEAR(moved.y, 0, 1e-4f);
      EXPECT_GT(moved.z, 0.05f);  // the mouse's upward motion goes away from the camera
      EXPECT_NEAR(body("Crate").velocity().y, 0, 1e-5f);
    }
  }
}

TEST_F(Drag, TheHandIconIsDrawnOverTheHeldObjectAtDepth9999AndHidesTheCursor) {
  open(2);
  eng::Gui gui;
  drag().drawGui(gui);
  EXPECT_TRUE(gui.labels().empty());  // nothing held
  right(true);
  gui.depth = 3;
  drag().drawGui(gui);
  ASSERT_EQ(gui.labels().size(), 1u);
  const eng::Gui::Label& l = gui.labels()[0];
  const Vec3 s = eng::mainCamera(w.scene())->worldToScreen(w.object("Crate").placement().position());
  EXPECT_EQ(l.picture.shape, "hand");
  EXPECT_EQ(l.depth, 9999);
  EXPECT_NEAR(l.rect.x, s.x, 1e-3f);
  EXPECT_NEAR(l.rect.y, 1920 - s.y, 1e-3f);
  EXPECT_EQ(l.rect.w, 80);
  EXPECT_EQ(l.rect.h, 80);
  EXPECT_EQ(gui.depth, 3);  // the depth in force is given back
  EXPECT_FALSE(in().cursorVisible);
  right(false);
  EXPECT_TRUE(in().cursorVisible);
}

TEST_F(Drag, LeftAltShowsAndHidesTheCursor) {
  open(2);
  auto alt = [&] {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.name = "Left Alt";
    e.down = true;
    in().queue(e);
    w.frame();
    e.down = false;
    in().queue(e);
    w.frame();
  };
  alt();
  EXPECT_FALSE(in().cursorVisible);
  alt();
  EXPECT_TRUE(in().cursorVisible);
}

TEST_F(Drag, SwitchedOffItLetsGo) {
  open(2);
  right(true);
  ASSERT_TRUE(drag().held());
  w.object("Hand").setActive(false);
  EXPECT_TRUE(body("Crate").useGravity());
  EXPECT_EQ(body("Crate").drag(), 0.5f);
  EXPECT_TRUE(in().cursorVisible);
}

}  // namespace
