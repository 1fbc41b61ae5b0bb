// Buttons: a pointer release inside a button presses it, topmost first; presses by name.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "support/TestBehaviours.h"
#include "support/TestWorld.h"

namespace {
using eng::InputEvent;

const char* kScene = R"({"objects":[
  {"name":"Counter","behaviours":[{"class":"PressCounter"}]},
  {"name":"Canvas","parts":[{"type":"Canvas"}],"children":[
    {"name":"Plus","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[200,200],"size":[200,100]},
      {"type":"Button","onClick":[{"target":"Counter","class":"PressCounter","op":"add","arg":5}]},
      {"type":"Image"}]},
    {"name":"Cover","parts":[{"type":"UiRect","anchor":"bottomLeft","pos":[250,200],"size":[50,50]},{"type":"Image"}]},
    {"name":"Hidden","active":false,"parts":[{"type":"UiRect","anchor":"stretch","size":[0,0]},
      {"type":"Button","onClick":[{"target":"Counter","class":"PressCounter","op":"pressed"}]}]}
  ]}]})";

class Buttons : public ::testing::Test {
 protected:
  test::TestWorld world{test::registerTestBehaviours};
  void SetUp() override { world.loadText(kScene); }
  float presses() { return world.runtime->prefs().getFloat("presses"); }
  void tap(float px, float py) {
    eng::Vec2 n{px / 1080.0f, py / 1920.0f};
    InputEvent down{InputEvent::Kind::PointerDown, n, {}, {}, false, 0, 0};
    InputEvent up{InputEvent::Kind::PointerUp, n, {}, {}, false, 0, 0};
    world.runtime->input().queue(down);
    world.frame();
    world.runtime->input().queue(up);
    world.frame();
  }
};

TEST_F(Buttons, AReleaseInsideAButtonPressesIt) {
  tap(150, 180);  // inside Plus: its rect is 100..300 x 150..250
  EXPECT_EQ(presses(), 5);
  tap(350, 180);  // outside
  EXPECT_EQ(presses(), 5);
}

TEST_F(Buttons, TheTopmostElementTakesTheRelease) {
  tap(250, 200);  // on the image that covers part of the button
  EXPECT_EQ(presses(), 0);
}

TEST_F(Buttons, RotatedAndScaledRectsAreHitAsDrawn) {
  auto& plus = world.object("Canvas/Plus");
  plus.placement().setLocalEulerAngles({0, 0, 90});  // now 100 wide and 200 tall around (200, 200)
  world.frame();
  tap(200, 290);
  EXPECT_EQ(presses(), 5);
  tap(290, 200);
  EXPECT_EQ(presses(), 5);
  plus.placement().setLocalScale({0.25f, 0.25f, 1});
  world.frame();
  tap(200, 290);
  EXPECT_EQ(presses(), 5);
}

TEST_F(Buttons, PressesByNameOnlyReachActiveButtons) {
  auto* ui = world.scene().system<eng::UiSystem>();
  EXPECT_TRUE(ui->pressByName("Plus"));
  EXPECT_FALSE(ui->pressByName("Hidden"));
  EXPECT_FALSE(ui->pressByName("Nothing"));
  EXPECT_EQ(presses(), 5);
  world.object("Canvas/Hidden").setActive(true);
  EXPECT_TRUE(ui->pressByName("Hidden"));
  EXPECT_EQ(presses(), 6);
}

}  // namespace
