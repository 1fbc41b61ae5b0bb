// The touch stick: a pointer that goes down inside it steers a 2D axis until it comes up.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "support/CaseName.h"
#include "support/TestBehaviours.h"
#include "support/TestWorld.h"

namespace {
using eng::InputEvent;
using eng::TouchPhase;

// The stick covers 100..500 x 100..500, centre (300, 300), a full axis 100 pixels out.
std::string stickScene(bool floating) {
  // The flag is spliced into the JSON as text. Cover spans 460..500 on both axes, so it lies over
  // the stick's top right corner and, coming later, takes presses there. Ring's image fills
  // 200..400 and takes hits as well, so a press at the centre lands on a child of the stick and
  // still has to steer it.
  return std::string(R"({"objects":[{"name":"Canvas","parts":[{"type":"Canvas"}],"children":[
    {"name":"Stick","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[300,300],"size":[400,400]},
      {"type":"Joystick","radius":100,"deadZone":0.1,"ring":"Ring","knob":"Ring/Knob","floating":)") +
         (floating ? "true" : "false") + R"(}],
      "children":[{"name":"Ring","parts":[{"type":"UiRect","anchor":"center","size":[200,200]},{"type":"Image","shape":"ring"}],
        "children":[{"name":"Knob","parts":[{"type":"UiRect","anchor":"center","size":[80,80]},
          {"type":"Image","shape":"circle","raycastTarget":false}]}]}]},
    {"name":"Cover","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[480,480],"size":[40,40]},{"type":"Image"}]}
  ]}]})";
}

eng::Vec2 norm(eng::Vec2 px) { return {px.x / 1080.0f, px.y / 1920.0f}; }

struct Step {
  // The order matters: the test tells the fingers apart with >= Finger2Down and gets the action
  // from the value modulo 3, so both halves must stay in the order down, move, up.
  enum What { Down, Move, Up, Finger2Down, Finger2Move, Finger2Up } what;
  eng::Vec2 at;
};

struct StickCase {
  const char* name;
  bool floating;
  std::vector<Step> steps;  // one a frame
  // This and the axis are compared once, after the last step, so a row that needs to check a state
  // in between has to end there.
  bool held;
  eng::Vec2 axis;
};

using S = Step;
// The axis is the offset from the centre divided by the radius of 100 and cut to length 1. A move
// to (350, 300) gives 0.5, and (600, 600) gives 0.707 on both axes instead of 1 and 1. The offset
// (5, 5) has length 0.07, under the dead zone of 0.1, so it reads as zero. Beyond the dead zone
// the value is not rescaled: half way out stays 0.5.
const StickCase kCases[] = {
    {"half way right", false, {{S::Down, {300, 300}}, {S::Move, {350, 300}}}, true, {0.5f, 0}},
    {"pressed off the centre", false, {{S::Down, {300, 240}}}, true, {0, -0.6f}},
    {"past the rim is a full axis", false, {{S::Down, {300, 300}}, {S::Move, {300, -400}}}, true, {0, -1}},
    {"a diagonal keeps its direction", false, {{S::Down, {300, 300}}, {S::Move, {600, 600}}}, true,
     {std::sqrt(0.5f), std::sqrt(0.5f)}},
    {"inside the dead zone", false, {{S::Down, {300, 300}}, {S::Move, {305, 305}}}, true, {0, 0}},
    {"went down outside and slid in", false, {{S::Down, {700, 700}}, {S::Move, {350, 300}}}, false, {0, 0}},
    {"went down on what covers it", false, {{S::Down, {490, 490}}, {S::Move, {350, 300}}}, false, {0, 0}},
    {"let go", false, {{S::Down, {300, 300}}, {S::Move, {350, 300}}, {S::Up, {350, 300}}}, false, {0, 0}},
    {"floating: centred where it went down", true, {{S::Down, {150, 150}}, {S::Move, {150, 250}}}, true, {0, 1}},
    {"a second finger steers while the first carries", false,
     {{S::Down, {700, 1500}}, {S::Finger2Down, {300, 300}}, {S::Finger2Move, {250, 300}}}, true, {-0.5f, 0}},
    {"the first finger's moves leave the second's stick alone", false,
     {{S::Down, {700, 1500}}, {S::Finger2Down, {300, 300}}, {S::Move, {400, 300}}}, true, {0, 0}},
    {"the second finger comes up", false,
     {{S::Down, {700, 1500}}, {S::Finger2Down, {300, 300}}, {S::Finger2Move, {250, 300}}, {S::Finger2Up, {250, 300}}},
     false, {0, 0}},
};

class JoystickCases : public ::testing::TestWithParam<StickCase> {};

// Fingers: finger 0 plays the Down/Move/Up steps, finger 1 the Finger2 ones; the touch list of a
// frame holds every finger that is down.
TEST_P(JoystickCases, AxisFollowsTheFingerThatTookIt) {
  test::TestWorld world{test::registerTestBehaviours};
  world.loadText(stickScene(GetParam().floating));
  // Remembers between steps whether each finger is down and where, so that a finger that does
  // nothing in a step can still be listed at its last place.
  struct F {
    bool down = false;
    eng::Vec2 at;
  } f[2];
  for (const Step& s : GetParam().steps) {
    InputEvent e{InputEvent::Kind::Touches, {}, {}, {}, false, 0, 0};
    const int which = s.what >= S::Finger2Down ? 1 : 0;
    const int kind = s.what % 3;  // 0 down, 1 move, 2 up
    // With finger 0 down at (700, 1500), a Finger2Down step sends finger 0 as Stationary there and
    // finger 1 as Began. Leaving out the idle finger would look like it had come up.
    for (int i = 0; i < 2; ++i) {
      if (i == which) {
        f[i].at = s.at;
        const TouchPhase phase = kind == 0 ? TouchPhase::Began : kind == 1 ? TouchPhase::Moved : TouchPhase::Ended;
        e.touches.push_back({i, phase, norm(s.at), {}});
        // Cleared when the finger comes up, so later events no longer list it.
        f[i].down = kind != 2;
      } else if (f[i].down) {
        e.touches.push_back({i, TouchPhase::Stationary, norm(f[i].at), {}});
      }
    }
    world.runtime->input().queue(e);
    world.frame();
  }
  const auto& stick = *world.object("Canvas/Stick").part<eng::Joystick>();
  EXPECT_EQ(stick.held(), GetParam().held);
  EXPECT_NEAR(stick.axis().x, GetParam().axis.x, 1e-4);
  EXPECT_NEAR(stick.axis().y, GetParam().axis.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Touches, JoystickCases, ::testing::ValuesIn(kCases), test::caseName<StickCase>);

// Elements of this canvas have their positions in screen pixels, so x and y can be compared
// directly with pointer positions.
eng::Vec2 at(test::TestWorld& w, const char* path) {
  const eng::Vec3 p = w.object(path).placement().position();
  return {p.x, p.y};
}

// Runs a frame for each event, so the stick and its picture can be read as soon as this returns.
void mouse(test::TestWorld& w, InputEvent::Kind kind, eng::Vec2 px) {
  w.runtime->input().queue({kind, norm(px), {}, {}, false, 0, 0});
  w.frame();
}

TEST(Joystick, TheMouseTakesItAndThePictureFollowsAndComesBack) {
  test::TestWorld world{test::registerTestBehaviours};
  world.loadText(stickScene(true));
  // The layout has to run once before the resting places are read.
  world.frame();
  const eng::Vec2 ringRest = at(world, "Canvas/Stick/Ring"), knobRest = at(world, "Canvas/Stick/Ring/Knob");
  EXPECT_EQ(ringRest, (eng::Vec2{300, 300}));

  // This point is inside the stick's area but below the ring, whose lower edge is at 200. A
  // floating stick can be taken anywhere in its area, not only on its picture.
  mouse(world, InputEvent::Kind::PointerDown, {200, 180});
  EXPECT_EQ(at(world, "Canvas/Stick/Ring"), (eng::Vec2{200, 180})) << "the ring goes where the finger went down";
  // The pointer is 300 pixels above the new centre, but the knob may go only the radius of 100:
  // 180 + 100 = 280.
  mouse(world, InputEvent::Kind::PointerMove, {200, 480});
  EXPECT_EQ(at(world, "Canvas/Stick/Ring/Knob"), (eng::Vec2{200, 280})) << "the knob stops at the rim";
  EXPECT_NEAR(world.object("Canvas/Stick").part<eng::Joystick>()->axis().y, 1, 1e-5);

  mouse(world, InputEvent::Kind::PointerUp, {200, 480});
  world.frame();
  EXPECT_EQ(at(world, "Canvas/Stick/Ring"), ringRest);
  EXPECT_EQ(at(world, "Canvas/Stick/Ring/Knob"), knobRest);
}

TEST(Joystick, LetsGoWhenSwitchedOffAndTakesPressesFromWhatLiesBehind) {
  test::TestWorld world{test::registerTestBehaviours};
  world.loadText(stickScene(false));
  // The press is off the centre, so the axis is 0.5 here and the zero expected after switching off
  // is a real change.
  mouse(world, InputEvent::Kind::PointerDown, {350, 300});
  auto* ui = world.scene().system<eng::UiSystem>();
  EXPECT_TRUE(ui->takesPress({350, 300})) << "a press on the stick is the interface's";
  EXPECT_FALSE(ui->takesPress({700, 700}));
  auto& stick = *world.object("Canvas/Stick").part<eng::Joystick>();
  EXPECT_TRUE(stick.held());
  world.object("Canvas/Stick").setActive(false);
  world.frame();
  EXPECT_FALSE(stick.held());
  EXPECT_EQ(stick.axis(), (eng::Vec2{0, 0}));
  // No release has been sent, so the mouse still counts as down. The move to (380, 300) is inside
  // the stick, yet only a new press may take it.
  world.object("Canvas/Stick").setActive(true);
  mouse(world, InputEvent::Kind::PointerMove, {380, 300});
  EXPECT_FALSE(stick.held()) << "a pointer that was down before does not take it again";
}

}  // namespace
