// The battle HUD: the money text, the enemy pointer's size and edge, the camera's opening
// animation, the first tutorial's three hints and the power bar.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/core/Scene.h"
#include "engine/media/ParticleEffect.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"
#include "game/throwing/PowerBar.h"
#include "support/GameWorld.h"

namespace {

// ---- money ----

TEST(MoneyText, ShowsTheAmountFromTheFirstFrameAndBurstsOncePerChange) {
  test::GameWorld w;
  // Set before the scene loads, so the first frame already has 120 to show; that first text is no
  // change and must leave the burst at 0 plays.
  w.prefs->setFloat("money", 120);
  w.loadText(R"({"objects": [
    {"name": "Money", "parts": [{"type": "ParticleEffect"}],
     "behaviours": [{"class": "moneyTextScript", "MainText": "Money/Main", "BackText": "Money/Back", "MoneyPart": "Money"}],
     "children": [{"name": "Main", "parts": [{"type": "TextLabel"}]}, {"name": "Back", "parts": [{"type": "TextLabel"}]}]}]})");
  w.frame();
  auto& burst = *w.object("Money").part<eng::ParticleEffect>();
  EXPECT_EQ(w.object("Money/Main").part<eng::TextLabel>()->text, "$ 120");
  EXPECT_EQ(w.object("Money/Back").part<eng::TextLabel>()->text, "$ 120");
  EXPECT_EQ(burst.playCount(), 0u);
  w.prefs->setFloat("money", 130.5f);
  w.frames(3);
  EXPECT_EQ(w.object("Money/Main").part<eng::TextLabel>()->text, "$ 130.5");
  EXPECT_EQ(burst.playCount(), 1u);
  w.prefs->setFloat("money", 140);
  w.frame();
  EXPECT_EQ(burst.playCount(), 2u);
}

// The amount as a plain decimal, however large: no exponent, no separators, no trailing zeros.
TEST(MoneyText, WritesThePlainDecimal) {
  // The rows sit where float formats tend to go wrong: 1234567 has seven digits, and a six-digit
  // %g would write 1.23457e+06; 16777216 is 2^24, where floats stop holding each whole number;
  // 1e10 is exact as a float, so its ten zeros are true digits.
  struct Row {
    float money;
    const char* shows;
  } rows[] = {{0, "$ 0"},           {100000, "$ 100000"},      {1234567, "$ 1234567"}, {12.5f, "$ 12.5"},
              {0.25f, "$ 0.25"},    {16777216, "$ 16777216"},  {1e10f, "$ 10000000000"}, {-30, "$ -30"}};
  for (const Row& r : rows) {
    test::GameWorld w;
    w.prefs->setFloat("money", r.money);
    w.loadText(R"({"objects": [
      {"name": "Money", "parts": [{"type": "ParticleEffect"}],
       "behaviours": [{"class": "moneyTextScript", "MainText": "Money/Main", "BackText": "Money/Back", "MoneyPart": "Money"}],
       "children": [{"name": "Main", "parts": [{"type": "TextLabel"}]}, {"name": "Back", "parts": [{"type": "TextLabel"}]}]}]})");
    w.frame();
    EXPECT_EQ(w.object("Money/Main").part<eng::TextLabel>()->text, r.shows);
    EXPECT_EQ(w.object("Money/Back").part<eng::TextLabel>()->text, r.shows);
  }
}

// ---- the enemy pointer ----
// The camera at the origin looks along +z; the player stands 10 m in front of it.

std::string pointerScene(eng::Vec3 enemy) {
  auto num = [](float f) { return std::to_string(f); };
  // The Arrow is given both as the pointer's transform and as its icon, so a test reads place,
  // turn, size and visibility from one object.
  return R"({"objects": [
    {"name": "Camera", "parts": [{"type": "ViewCamera", "fov": 60}]},
    {"name": "Player", "position": [0, 0, 10]},
    {"name": "Arrow"},
    {"name": "Enemy", "position": [)" +
         num(enemy.x) + ", " + num(enemy.y) + ", " + num(enemy.z) + R"(],
     "behaviours": [{"class": "EnemyPointer", "_playerTransform": "Player", "_camera": "Camera",
                     "_pointerIconTransform": "Arrow", "_icon": "Arrow"}]}]})";
}

TEST(EnemyPointer, TheArrowGrowsAsTheEnemyComesCloserAndShrinksBackFarAway) {
  test::GameWorld w;
  w.loadText(pointerScene({30, 0, 10}));
  struct Row {
    float x;  // the enemy's distance to the player, 30 at begin
    float size;
  };
  // Up to 41 the size is 1.5 - x / 30: 15 gives 1.0 and 41 gives about 0.133. At 43 the same sum
  // would give 0.067, but the arrow is back at 0.5, its size at the start, and is still so at 60.
  const Row rows[] = {{30, 0.5f}, {15, 1.0f}, {0, 1.5f}, {41, 1.5f - 41.0f / 30}, {43, 0.5f}, {60, 0.5f}};
  for (const Row& r : rows) {
    w.object("Enemy").placement().setPosition({r.x, 0, 10});
    w.frame();
    eng::Vec3 s = w.object("Arrow").placement().localScale();
    EXPECT_NEAR(s.x, r.size, 1e-5) << "at " << r.x;
    EXPECT_EQ(s.x, s.y);
    EXPECT_EQ(s.x, s.z);
  }
}

// Where the enemy stands, and where and how turned the arrow must then be. With no turn the arrow
// points up and a positive turn goes anticlockwise, so right is -90 and left is 90.
struct Edge {
  const char* side;
  eng::Vec3 enemy;
  float turn;  // degrees about the screen's z axis
  // In pixels from the bottom left corner of a 1080 by 1920 screen: the top edge is y 1920, and
  // 540 and 960 are the middles.
  eng::Vec2 screen;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Edge's namespace;
// without it a failed case would print the struct's raw bytes instead of its side.
void PrintTo(const Edge& e, std::ostream* os) { *os << e.side; }

class PointerEdges : public ::testing::TestWithParam<Edge> {};

TEST_P(PointerEdges, AnEnemyOffScreenGetsAnArrowOnTheEdgeTowardsItTurnedToPointThere) {
  const Edge& e = GetParam();
  test::GameWorld w;
  w.loadText(pointerScene(e.enemy));
  w.frame();
  const eng::Placement& arrow = w.object("Arrow").placement();
  EXPECT_TRUE(w.object("Arrow").activeSelf());
  EXPECT_NEAR(arrow.position().x, e.screen.x, 0.05);
  EXPECT_NEAR(arrow.position().y, e.screen.y, 0.05);
  // The angle between the two rotations is compared and not their components, because a quaternion
  // and its negative are the same turn.
  EXPECT_LT(eng::angle(arrow.rotation(), eng::Quat::euler(0, 0, e.turn)), 0.01f);
}

// The behind row sits just 0.05 to the right of the camera's axis: that small x alone decides that
// the arrow belongs on the right edge and not on the left.
INSTANTIATE_TEST_SUITE_P(Table, PointerEdges,
                         ::testing::Values(Edge{"right", {30, 0, 10}, -90, {1080, 960}},
                                           Edge{"left", {-30, 0, 10}, 90, {0, 960}},
                                           Edge{"bottom", {0, -30, 10}, 180, {540, 0}},
                                           Edge{"top", {0, 30, 10}, 0, {540, 1920}},
                                           // Behind the camera the line leaves through the near plane
                                           // first, but only the four side planes count.
                                           Edge{"behind", {0.05f, 0, -5}, -90, {1080, 960}}));

TEST(EnemyPointer, AnEnemyInsideTheViewHasNoArrow) {
  test::GameWorld w;
  w.loadText(pointerScene({1, 0.5f, 12}));
  w.frame();
  // The arrow is switched off, yet its placement goes on being set; the checks below read it from
  // the inactive object.
  EXPECT_FALSE(w.object("Arrow").activeSelf());
  // The arrow's place is the enemy's own screen point.
  auto& camera = *w.object("Camera").part<eng::ViewCamera>();
  eng::Vec3 expected = camera.worldToScreen({1, 0.5f, 12});
  EXPECT_NEAR(w.object("Arrow").placement().position().x, expected.x, 0.05);
  EXPECT_NEAR(w.object("Arrow").placement().position().y, expected.y, 0.05);
}

// ---- the camera's opening animation ----

TEST(CamStart, StartsTheAnimationOnceGrabbingIsOn) {
  test::GameWorld w;
  w.loadText(R"({"objects": [{"name": "Rig", "parts": [{"type": "AnimController"}], "behaviours": [{"class": "camStartScript"}]}]})");
  auto& anim = *w.object("Rig").part<eng::AnimController>();
  w.frames(3);
  EXPECT_EQ(anim.triggerCount("start"), 0u);
  w.prefs->setFloat("GrabUpTrue", 1);
  w.frames(3);
  // The whole log is compared, so a second start within the three frames, or a trigger of another
  // name, fails the test.
  EXPECT_EQ(anim.triggerLog(), (std::vector<std::string>{"start"}));
}

// ---- the first tutorial ----

TEST(Tutorial, HandHintThenEnemyIconThenAimHint) {
  test::GameWorld w;
  // Hand starts hidden, and EnemyIcon and Aim start shown: the reverse of what the first frame
  // must give, so the script has to set all three itself.
  w.loadText(R"({"objects": [
    {"name": "Barrel"}, {"name": "Enemy"}, {"name": "Hand", "active": false}, {"name": "EnemyIcon"},
    {"name": "Aim"},
    {"name": "Tutorial", "behaviours": [{"class": "TutorialScript1", "Barrel": ["Barrel"], "hand": "Hand",
                                         "Enemy": ["Enemy"], "EnemyIcon": "EnemyIcon", "aim": "Aim"}]}]})");
  auto shown = [&](const char* o) { return w.object(o).activeSelf(); };
  w.frame();
  EXPECT_TRUE(shown("Hand"));
  EXPECT_FALSE(shown("EnemyIcon"));
  EXPECT_FALSE(shown("Aim"));
  w.prefs->setFloat("TutorialNum", 1);  // the first grab
  w.frame();
  EXPECT_FALSE(shown("Hand"));
  EXPECT_TRUE(shown("EnemyIcon"));
  EXPECT_FALSE(shown("Aim"));
  w.scene().destroy(w.object("Barrel"));
  w.frames(2);
  EXPECT_TRUE(shown("EnemyIcon"));
  EXPECT_FALSE(shown("Aim"));
  w.scene().destroy(w.object("Enemy"));
  w.frames(2);
  EXPECT_FALSE(shown("EnemyIcon"));
  EXPECT_TRUE(shown("Aim"));
  EXPECT_FALSE(shown("Hand"));
  // The script was given Barrel and Enemy as fields and both are destroyed by now; looking at them
  // must not log an error.
  EXPECT_EQ(w.log().errorCount(), 0u);
}

// ---- the power bar ----

struct PowerBar : ::testing::Test {
  test::GameWorld w;
  void SetUp() override {
    // The fill belongs to the runtime, not the scene, so it can be set before the load. From 0.3,
    // the 1 checked later can only come from the script's start, not from a fill that was full
    // already.
    game::PowerBar::fill(*w.runtime) = 0.3f;
    w.loadText(R"({"objects": [
      {"name": "HandCam"}, {"name": "HandCanvas"}, {"name": "HandButton"}, {"name": "Player2"},
      {"name": "JoyCam", "active": false}, {"name": "JoyCanvas", "active": false}, {"name": "Player1", "active": false},
      {"name": "Bar", "parts": [{"type": "FillImage"}]},
      {"name": "Power", "behaviours": [{"class": "powerBar", "handcam": "HandCam", "handcanv": "HandCanvas",
         "joycam": "JoyCam", "joycanv": "JoyCanvas", "handbutton": "HandButton", "Bar": "Bar",
         "player1": "Player1", "player2": "Player2"}]}]})");
    // The script's start is over before a test body runs, so it cannot overwrite a fill set there.
    w.frame();
  }
  bool shown(const char* o) { return w.object(o).activeSelf(); }
  float bar() { return w.object("Bar").part<eng::FillImage>()->fillAmount; }
};

TEST_F(PowerBar, BeginFillsTheBarAndTheBarShowsTheSharedFill) {
  EXPECT_EQ(game::PowerBar::fill(*w.runtime), 1);
  EXPECT_EQ(bar(), 1);
  game::PowerBar::fill(*w.runtime) = 0.4f;
  w.frame();
  EXPECT_EQ(bar(), 0.4f);
  EXPECT_TRUE(shown("HandCam"));
  EXPECT_FALSE(shown("JoyCam"));
}

TEST_F(PowerBar, AnEmptyBarSwitchesToJoystickControlAndSetsTheGameRunningOnce) {
  // A scale other than 1, so the check below sees the switch set it and not a value left alone.
  w.runtime->clock().timeScale = 0.5f;
  game::PowerBar::fill(*w.runtime) = 0;
  w.frame();
  EXPECT_EQ(w.runtime->clock().timeScale, 1);
  EXPECT_FALSE(shown("HandCam"));
  EXPECT_FALSE(shown("HandCanvas"));
  EXPECT_FALSE(shown("HandButton"));
  EXPECT_FALSE(shown("Player2"));
  EXPECT_TRUE(shown("JoyCam"));
  EXPECT_TRUE(shown("JoyCanvas"));
  EXPECT_TRUE(shown("Player1"));
  // Then the pause button and a fallen castle hold, in joystick control as by hand.
  for (float frozen : {0.0000001f, 0.000001f}) {
    // The fill is still 0 here, so a script that switched again on every empty frame would put the
    // scale back to 1 and undo the pause.
    w.runtime->clock().timeScale = frozen;
    w.frames(3);
    EXPECT_EQ(w.runtime->clock().timeScale, frozen);
    EXPECT_TRUE(shown("JoyCam"));
  }
}

// ---- what the power bar means, told while it drains ----

// The word on the power shows a while when the bar first drains, in the first waves only; the
// warning from a quarter left until it is empty.
TEST(PowerCoach, TellsWhatThePowerIsAtItsFirstDrainAndWarnsFromAQuarterLeft) {
  struct Case {
    float wave;
    bool word;
  } cases[] = {{1, true}, {3, true}, {4, false}};
  // The word depends on the wave but the warning does not: the levels at the end run for wave 4 as
  // well as for 1 and 3.
  for (const Case& c : cases) {
    test::GameWorld w;
    w.prefs->setFloat("wave", c.wave);
    w.loadText(R"({"objects": [{"name": "Word"}, {"name": "Warning"},
      {"name": "Coach", "behaviours": [{"class": "PowerCoach", "word": "Word", "warning": "Warning", "wordFor": 2}]}]})");
    game::PowerBar::fill(*w.runtime) = 1;
    w.frames(3);
    EXPECT_FALSE(w.object("Word").activeSelf()) << "nothing before the first drain";
    EXPECT_FALSE(w.object("Warning").activeSelf());
    game::PowerBar::fill(*w.runtime) = 0.99f;
    w.frame();
    EXPECT_EQ(w.object("Word").activeSelf(), c.word) << "wave " << c.wave;
    w.run(2.1);
    EXPECT_FALSE(w.object("Word").activeSelf()) << "for a while";
    game::PowerBar::fill(*w.runtime) = 1;  // a new bar does not tell it again
    w.frame();
    game::PowerBar::fill(*w.runtime) = 0.9f;
    w.frame();
    EXPECT_FALSE(w.object("Word").activeSelf());
    // The quarter itself warns and empty does not. 0.25 is exact as a float, so that row stands
    // right on the limit.
    for (auto [level, warned] : {std::pair{0.3f, false}, {0.25f, true}, {0.1f, true}, {0.0f, false}}) {
      game::PowerBar::fill(*w.runtime) = level;
      w.frame();
      EXPECT_EQ(w.object("Warning").activeSelf(), warned) << level;
    }
  }
}

}  // namespace

namespace {
// A hint kept on its thing's screen point: it follows as the thing moves, on any screen, and
// stays where it was once the thing is gone.
TEST(FollowOnScreen, KeepsTheElementOnTheThingsScreenPoint) {
  // The canvas is laid out for 1080 by 1920. On the first screen its units and the pixels match;
  // on the turned one they need not, so a mix-up of the two would show.
  for (eng::Vec2 screen : {eng::Vec2{1080, 1920}, eng::Vec2{1920, 1080}}) {
    SCOPED_TRACE(screen.x);
    eng::RuntimeConfig config;
    config.screenSize = screen;
    test::GameWorld w(config);
    // The script gets no camera field, so the camera carries the MainCamera tag. Hand has no size,
    // so its position is the same point whichever part of the rectangle is measured.
    w.loadText(R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "position": [0, 10, -10], "euler": [45, 0, 0], "parts": [{"type": "ViewCamera"}]},
      {"name": "Barrel", "position": [2, 0, 3]},
      {"name": "Canvas", "parts": [{"type": "Canvas", "referenceSize": [1080, 1920]}], "children": [
        {"name": "Hand", "parts": [{"type": "UiRect", "anchor": "bottomLeft", "size": [0, 0]}],
         "behaviours": [{"class": "FollowOnScreen", "target": "Barrel", "offset": [0, 0.5, 0]}]}]}]})");
    const auto& camera = *w.object("Camera").part<eng::ViewCamera>();
    for (eng::Vec3 at : {eng::Vec3{2, 0, 3}, eng::Vec3{-3, 0, 8}}) {
      w.object("Barrel").placement().setPosition(at);
      w.frames(2);
      // The offset is added in the world, before projection, so what it comes to in pixels changes
      // with the barrel's distance.
      const eng::Vec3 want = camera.worldToScreen(at + eng::Vec3{0, 0.5f, 0});
      const eng::Vec3 hand = w.object("Canvas/Hand").placement().position();
      EXPECT_NEAR(hand.x, want.x, 0.5f);
      EXPECT_NEAR(hand.y, want.y, 0.5f);
    }
    const eng::Vec3 last = w.object("Canvas/Hand").placement().position();
    w.scene().destroy(w.object("Barrel"));
    w.frames(2);
    // Exact, not near: with its target gone the element must not move at all.
    EXPECT_EQ(w.object("Canvas/Hand").placement().position(), last);
    EXPECT_EQ(w.log().errorCount(), 0u);
  }
}
}  // namespace
