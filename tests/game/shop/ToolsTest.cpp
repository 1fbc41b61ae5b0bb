// The battle's tools: which button the tools HUD shows (thingButtonAppear), and how a tool goes
// on the field (ToolPlacer): by a drag from its button or by a tap on it and a tap on the ground,
// one per wave, never with a grab on the way.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "game/shop/ToolPlacer.h"
#include "game/throwing/GrabController.h"
#include "game/throwing/PowerBar.h"
#include "game/throwing/GrabScene.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;
using namespace grabtest;

constexpr const char* kButtons[] = {"fireBut", "barrierBut", "whitemanBut"};

struct Shown {
  float chosen;     // "ChooseToolNum"
  float wave;
  int button;       // index into kButtons, -1 for none
  bool panel;
};
void PrintTo(const Shown& s, std::ostream* os) { *os << "tool " << s.chosen << " at wave " << s.wave; }

class ToolButtons : public ::testing::TestWithParam<Shown> {};

TEST_P(ToolButtons, ShowTheChosenToolAndThePanelFromWaveEleven) {
  const Shown& s = GetParam();
  test::GameWorld w;
  if (s.chosen != 0) w.prefs->setFloat("ChooseToolNum", s.chosen);
  if (s.wave != 0) w.prefs->setFloat("wave", s.wave);
  w.loadText(R"({"objects": [{"prefab": "toolsHud"}]})");
  w.frame();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(w.object(std::string("Tools/toolsPanel/") + kButtons[i]).activeSelf(), i == s.button) << kButtons[i];
  EXPECT_EQ(w.object("Tools/toolsPanel").activeSelf(), s.panel);
}

INSTANTIATE_TEST_SUITE_P(Battle, ToolButtons,
                         ::testing::Values(Shown{0, 0, -1, false},   // a new game: nothing
                                           Shown{1, 5, 0, false},    // chosen, inside the hidden panel
                                           Shown{2, 10, 1, false},
                                           Shown{2, 11, 1, true},
                                           Shown{3, 20, 2, true},
                                           Shown{4, 11, -1, true}));  // no such tool

// Screen points of the grab field's camera (10 m above the ground, straight down): y 0.4 is 1.15 m
// before the middle, 0.25 the barrel, 0.6 and 0.7 ground beyond the middle, 0.97 past its edge.
constexpr float kOnButton = 0.4f;
constexpr float kGround = 0.6f;
constexpr float kFarGround = 0.7f;
constexpr float kPastEdge = 0.97f;
constexpr float kOnBarrel = 0.25f;
constexpr float kMetresPerY = 2 * 5.7735027f;  // the view's height at the ground, per screen height

struct Tool {
  float number;
  const char* button;
  const char* copy;
};
void PrintTo(const Tool& t, std::ostream* os) { *os << t.copy; }
const Tool kTools[] = {{1, "fireBut", "6_FireOrig(Clone)"},
                       {2, "barrierBut", "5_barrierOrig(Clone)"},
                       {3, "whitemanBut", "whiteman(Clone)"}};

class Placing : public ::testing::Test {
 protected:
  test::GameWorld w;
  const Tool* tool = &kTools[1];

  // The grab field with walkable ground, a zone over the far ground, and the tools HUD whose
  // panel sits at the screen's middle column at height `buttonY`.
  void open(const Tool& t, float buttonY = kOnButton, float wave = 11) {
    tool = &t;
    json scene = json::parse(battleField());
    for (json& o : scene["objects"])
      if (o["name"] == "Ground") o["parts"][0]["walkable"] = true;
    scene["objects"].push_back({{"name", "Zone"},
                                {"position", {0, 1, (kFarGround - 0.5f) * kMetresPerY}},
                                {"parts", {{{"type", "BoxCollider"}, {"trigger", true}, {"size", {3, 2, 1}}}}}});
    scene["objects"].push_back(
        {{"prefab", "toolsHud"},
         {"set", {{"toolsPanel:UiRect", {{"anchor", "bottom"}, {"pos", {0, buttonY * 1920}}}}}}});
    w.prefs->setFloat("ChooseToolNum", t.number);
    w.prefs->setFloat("wave", wave);
    w.loadText(scene.dump());
    w.frame();  // GrabUP's begin switches grabbing off; play starts
    w.prefs->setFloat("GrabUpTrue", 1);
  }
  std::string buttonPath() const { return std::string("Tools/toolsPanel/") + tool->button; }
  game::ToolPlacer& placer() { return *w.object(buttonPath()).behaviour<game::ToolPlacer>(); }
  game::GrabController& grab() { return *w.object("Grabber").behaviour<game::GrabController>(); }
  int copies(const std::string& name) const {
    int n = 0;
    w.scene().forEachObject([&](eng::SceneObject& o) { n += o.name() == name; });
    return n;
  }
  eng::SceneObject* placed() const { return w.scene().findByName(tool->copy); }

  void drag(float fromY, float toY, float toX = 0.5f) {
    pointerDown(w, 0.5f, fromY);
    w.frames(3);
    pointerMove(w, (0.5f + toX) / 2, (fromY + toY) / 2);
    w.frames(3);
    pointerMove(w, toX, toY);
    w.frames(3);
    pointerUp(w);
    w.frames(2);
  }
  void tap(float y, float x = 0.5f) {
    pointerDown(w, x, y);
    w.frames(2);
    pointerUp(w);
    w.frames(2);
  }
};

class EachTool : public Placing, public ::testing::WithParamInterface<Tool> {};

TEST_P(EachTool, GoesDownWhereADragFromItsButtonEndsOnTheGround) {
  open(GetParam());
  drag(kOnButton, kFarGround, 0.6f);  // through the zone above that ground
  eng::SceneObject* copy = placed();
  ASSERT_NE(copy, nullptr);
  const eng::Vec3 at = copy->placement().position();
  EXPECT_NEAR(at.x, 0.1f * kMetresPerY * (1080.0f / 1920.0f), 0.1f);
  EXPECT_NEAR(at.z, (kFarGround - 0.5f) * kMetresPerY, 0.1f);
  EXPECT_NEAR(at.y, 0, 0.05f);
  EXPECT_EQ(copies(GetParam().copy), 1);
  EXPECT_TRUE(placer().spent());
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST_P(EachTool, GoesDownWithATapOnItsButtonAndATapOnTheGround) {
  open(GetParam());
  tap(kOnButton);
  EXPECT_TRUE(placer().chosen());
  EXPECT_TRUE(w.object(buttonPath() + "/Ring").activeSelf());
  EXPECT_EQ(placed(), nullptr);
  tap(kGround);
  ASSERT_NE(placed(), nullptr);
  EXPECT_NEAR(placed()->placement().position().z, (kGround - 0.5f) * kMetresPerY, 0.1f);
  EXPECT_FALSE(placer().chosen());
  EXPECT_FALSE(w.object(buttonPath() + "/Ring").activeSelf());
  EXPECT_EQ(w.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Battle, EachTool, ::testing::ValuesIn(kTools));

TEST_F(Placing, OneToolAWaveTheButtonDimsUntilTheNextWave) {
  open(kTools[1]);
  drag(kOnButton, kGround);
  ASSERT_EQ(copies(tool->copy), 1);
  EXPECT_FALSE(w.object(buttonPath()).part<eng::Button>()->interactable);
  drag(kOnButton, kFarGround);
  tap(kOnButton);
  tap(kFarGround);
  EXPECT_EQ(copies(tool->copy), 1);
  EXPECT_FALSE(placer().chosen());
  // The next wave is announced: the barrier vanishes in a puff and the button is back.
  w.prefs->setFloat("wave", 12);
  w.frames(2);
  EXPECT_EQ(copies(tool->copy), 0);
  EXPECT_EQ(copies("toolVanish(Clone)"), 1);
  EXPECT_TRUE(w.object(buttonPath()).part<eng::Button>()->interactable);
  drag(kOnButton, kFarGround);
  EXPECT_EQ(copies(tool->copy), 1);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

struct Miss {
  const char* what;
  float releaseY;
  float grabUpTrue = 1;
  float timeScale = 1;
};
void PrintTo(const Miss& m, std::ostream* os) { *os << m.what; }

class NothingDown : public Placing, public ::testing::WithParamInterface<Miss> {};

TEST_P(NothingDown, WhenTheDragEndsOffTheGroundOrPlayIsNotOn) {
  const Miss& m = GetParam();
  open(kTools[1]);
  w.prefs->setFloat("GrabUpTrue", m.grabUpTrue);
  w.runtime->clock().timeScale = m.timeScale;
  drag(kOnButton, m.releaseY);
  w.runtime->clock().timeScale = 1;
  EXPECT_EQ(copies(tool->copy), 0);
  EXPECT_FALSE(placer().spent());
}

INSTANTIATE_TEST_SUITE_P(Battle, NothingDown,
                         ::testing::Values(Miss{"past the ground's edge", kPastEdge},
                                           Miss{"on the barrel", kOnBarrel},
                                           Miss{"before the start", kGround, 0},
                                           Miss{"while paused", kGround, 1, 1e-7f}));

TEST_F(Placing, AnotherTapLetsGoOfTheChoice) {
  open(kTools[1]);
  tap(kOnButton);
  tap(kOnButton);
  EXPECT_FALSE(placer().chosen());
  tap(kOnButton);
  tap(kOnBarrel);  // the barrel, not the ground
  EXPECT_FALSE(placer().chosen());
  tap(kGround);
  EXPECT_EQ(copies(tool->copy), 0);
}

TEST_F(Placing, ADragFromTheButtonGrabsNothingOnItsWay) {
  // Over ground, the button's press meets the ground first; the drag then passes the barrel.
  open(kTools[1]);
  pointerDown(w, 0.5f, kOnButton);
  w.frames(3);
  pointerMove(w, 0.5f, kOnBarrel);
  w.frames(5);
  EXPECT_EQ(grab().carried(), nullptr);
  pointerMove(w, 0.5f, kGround);
  w.frames(3);
  pointerUp(w);
  w.frames(2);
  EXPECT_EQ(copies(tool->copy), 1);
  EXPECT_EQ(grab().carried(), nullptr);
}

TEST_F(Placing, APressOnTheButtonOverAThrowableGrabsNothing) {
  open(kTools[1], kOnBarrel);
  const eng::Vec3 barrel = w.object("Barrel").placement().position();
  pointerDown(w, 0.5f, kOnBarrel);
  w.frames(5);
  EXPECT_EQ(grab().carried(), nullptr);
  pointerMove(w, 0.5f, kGround);
  w.frames(3);
  pointerUp(w);
  w.frames(2);
  EXPECT_EQ(grab().carried(), nullptr);
  EXPECT_NEAR(w.object("Barrel").placement().position().y, barrel.y, 0.01f);
  EXPECT_EQ(copies(tool->copy), 1);
  // Without the button there the same press grabs the barrel.
  w.object("Tools/toolsPanel").setActive(false);
  pointerDown(w, 0.5f, kOnBarrel);
  w.frames(3);
  EXPECT_EQ(grab().carried(), &w.object("Barrel"));
}

}  // namespace
