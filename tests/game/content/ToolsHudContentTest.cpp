// The tools HUD in a battle location, looking through the location's camera high behind the
// castle: at wave 11 with the fire chosen, the fire's button shows; after the start
// button a drag from it puts a fire on the field, and walkers that walk into it burn. The panel
// draws nothing but the chosen tool's button: with none chosen, nothing of it shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "support/Census.h"
#include "support/GameWorld.h"
#include "support/Pointer.h"

namespace {
void pointer(test::GameWorld& w, eng::InputEvent::Kind kind, float x, float y) {
  test::queuePointer(w, kind, {x, y});
  w.frames(3);
}

TEST(ToolsHud, AFireDraggedOntoTheFieldBurnsTheWalkersThatMeetIt) {
  test::GameWorld w;
  w.prefs->setFloat("wave", 11);
  w.prefs->setFloat("ChooseToolNum", 1);
  w.open("SecondLocation");
  w.frame();
  ASSERT_TRUE(w.object("Tools/toolsPanel/fireBut").activeInHierarchy());
  eng::InputEvent start;
  start.kind = eng::InputEvent::Kind::Press;
  start.name = "StartButton";
  w.runtime->input().queue(start);
  w.frame();
  ASSERT_EQ(w.prefs->getFloat("GrabUpTrue"), 1);
  w.run(2);  // the start panel's exit and the camera's flight to the battle view
  // From the button in the lower right corner (its middle at 900, 340 of 1080 x 1920) up the field.
  pointer(w, eng::InputEvent::Kind::PointerDown, 900.0f / 1080, 340.0f / 1920);
  pointer(w, eng::InputEvent::Kind::PointerMove, 0.7f, 0.5f);
  pointer(w, eng::InputEvent::Kind::PointerMove, 0.5f, 0.62f);
  pointer(w, eng::InputEvent::Kind::PointerUp, 0.5f, 0.62f);
  const std::vector<eng::SceneObject*> fires = test::named(w.scene(), "6_FireOrig(Clone)");
  ASSERT_EQ(fires.size(), 1u);
  const eng::Vec3 at = fires[0]->placement().position();
  EXPECT_NEAR(at.y, 0, 0.01f) << "on the ground";
  EXPECT_GT(at.z, 8.0f) << "up the field: the ray passed the castle's zone";
  // The walkers of wave 11 come down the field to the castle; those that cross the fire burn.
  for (int guard = 0; w.prefs->getFloat("ZombieAlive") == 8 && guard < 30 * 60; ++guard) w.frame();
  EXPECT_LT(w.prefs->getFloat("ZombieAlive"), 8);
  EXPECT_EQ(w.runtime->clock().timeScale, 1) << "before the castle fell";
  EXPECT_EQ(test::countNamed(w.scene(), "6_FireOrig(Clone)"), 1u) << "one a wave";
  EXPECT_EQ(w.log().errorCount(), 0u);
}

// What the tools canvas draws at wave 11 with this tool chosen ("" for none).
struct Chosen {
  float tool;
  const char* button;
};
void PrintTo(const Chosen& c, std::ostream* os) { *os << c.tool; }
class ToolsPanel : public ::testing::TestWithParam<Chosen> {};

TEST_P(ToolsPanel, DrawsOnlyTheChosenButton) {
  test::GameWorld w;
  w.prefs->setFloat("wave", 11);
  w.prefs->setFloat("ChooseToolNum", GetParam().tool);
  w.open("SecondLocation");
  w.frames(2);
  ASSERT_TRUE(w.object("Tools/toolsPanel").activeInHierarchy());
  const eng::SceneObject& tools = w.object("Tools");
  int drawn = 0;
  for (const auto& layer : w.scene().system<eng::UiSystem>()->drawOrder()) {
    if (&layer.canvas->object() != &tools) continue;
    for (const eng::UiRect* e : layer.elements) {
      const eng::SceneObject& o = e->object();
      if (!o.part<eng::Image>() && !o.part<eng::TextLabel>()) continue;
      ++drawn;
      const std::string path = o.path();
      const std::string button = std::string("Tools/toolsPanel/") + GetParam().button;
      EXPECT_TRUE(*GetParam().button && path.rfind(button, 0) == 0) << path << " draws";
    }
  }
  EXPECT_EQ(drawn > 0, *GetParam().button != 0);
}

INSTANTIATE_TEST_SUITE_P(Choices, ToolsPanel,
                         ::testing::Values(Chosen{0, ""}, Chosen{1, "fireBut"}, Chosen{2, "barrierBut"},
                                           Chosen{3, "whitemanBut"}),
                         [](const ::testing::TestParamInfo<Chosen>& p) {
                           return *p.param.button ? std::string(p.param.button) : std::string("none");
                         });

}  // namespace
