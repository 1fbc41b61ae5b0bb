// The self-walking player: it walks to its goal at its speed, stands while the chase is halted,
// stops 2 s for each graffiti it sprays (a second press adds a graffiti, not time), and its arrow
// turns to its target. Each graffiti pays 10 money once, in its 101st frame; the label reads
// "Money:" and the sum.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimController.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/UiRect.h"
#include "game/house/Graffiti.h"
#include "game/house/WalkingKid.h"
#include "support/Census.h"
#include "support/GameWorld.h"
#include "HouseFixture.h"

namespace {
using house_test::json;
constexpr double kDt = 1.0 / 60;

class Walker : public ::testing::Test {
 protected:
  test::GameWorld w;
  void SetUp() override {
    // Enemy, anim, agent and footsteps all name the player itself, so one object carries the
    // agent, the animation and the sound. The agent starts at speed 0, so the 1.5 the tests read
    // has to come from playerspeed. Graffiti is an inactive object that serves as the model for
    // the copies.
    json walker = {{"class", "PlayerBehavior"}, {"Enemy", "player"},    {"anim", "player"},    {"gain", "Goal"},
                   {"agent", "player"},         {"whatIsGround", {"Default"}}, {"wp1", "Wp1"},   {"wp2", "Wp2"},
                   {"targetIndicator", "player/Arrow"}, {"target", "Target"}, {"playerspeed", 1.5},
                   {"graffiti", "Graffiti"},    {"footsteps", "player"}};
    json objects = json::array(
        {house_test::ground(), house_test::point("Goal", 0, 0, 30), house_test::point("Target", 10, 0, 0),
         house_test::point("Wp1", 3, 0, 3), house_test::point("Wp2", -3, 0, 3),
         {{"name", "Graffiti"},
          {"active", false},
          {"parts", {{{"type", "FillImage"}}}},
          {"behaviours", {{{"class", "graffiti"}, {"Bar", "Graffiti"}}}}},
         {{"name", "player"},
          {"parts",
           {{{"type", "NavAgent"}, {"speed", 0}, {"acceleration", 100}, {"baseOffset", 1}},
            {{"type", "AnimController"}, {"parameters", {{"walk", false}, {"draw", "trigger"}}}},
            {{"type", "SoundSource"}, {"sound", "footsteps"}, {"loop", true}, {"playOnAwake", true}}}},
          {"behaviours", {walker}},
          {"children", {{{"name", "Arrow"}}}}}});
    w.loadText(house_test::sceneOf(objects));
    w.frame(kDt);
  }
  eng::SceneObject& self() { return w.object("player"); }
  game::WalkingKid& walker() { return *self().behaviour<game::WalkingKid>(); }
  eng::NavAgent& agent() { return *self().part<eng::NavAgent>(); }
  // Counts by the copy's name, so the inactive Graffiti it is copied from is left out.
  std::size_t graffiti() { return test::countNamed(w.scene(), "Graffiti(Clone)"); }
};

TEST_F(Walker, WalksToItsGoalAtItsSpeed) {
  EXPECT_TRUE(self().part<eng::AnimController>()->getBool("walk"));
  // 2 s at 1.5 a second is 3 along z; the 0.3 of slack leaves room for the start.
  w.run(2, kDt);
  EXPECT_EQ(agent().speed, 1.5f);
  EXPECT_NEAR(agent().destination().z, 30, 0.1);
  EXPECT_NEAR(self().placement().position().z, 3, 0.3);
}

TEST_F(Walker, StandsWhileTheChaseIsHalted) {
  // The halt is a stored setting that the walker reads while it runs, so it can be set after the
  // scene has loaded.
  w.prefs->setFloat("stopset", 1);
  w.run(1, kDt);
  EXPECT_EQ(agent().speed, 0);
  EXPECT_LT(self().placement().position().z, 0.05f);
  walker().Draw();  // a graffiti still comes, and the spray
  EXPECT_EQ(graffiti(), 1u);
  EXPECT_EQ(self().part<eng::AnimController>()->triggerCount("draw"), 1u);
  // 3 s is longer than the 2 s stop for a graffiti, so this also shows that the end of the spray
  // does not set a halted walker going.
  w.run(3, kDt);
  EXPECT_LT(self().placement().position().z, 0.05f);
}

TEST_F(Walker, StopsTwoSecondsForAGraffitiWhereItStands) {
  w.run(1, kDt);
  const double t0 = w.runtime->clock().time();
  // Taken before Draw() and compared exactly: no frame passes between the two, so the copy must
  // stand at this very point.
  const eng::Vec3 at = self().placement().position();
  walker().Draw();
  ASSERT_EQ(graffiti(), 1u);
  EXPECT_EQ(test::named(w.scene(), "Graffiti(Clone)")[0]->placement().position(), at);
  EXPECT_TRUE(self().part<eng::SoundSource>()->isPaused());
  // The second press comes halfway through the stop. If it started the 2 s afresh, the walker
  // would still be drawing at 3 s and the check at 2.05 s would fail.
  w.runUntil(t0 + 1, kDt);
  walker().Draw();  // a second press: another graffiti; the first Go still comes at 2 s
  EXPECT_EQ(graffiti(), 2u);
  w.runUntil(t0 + 1.95, kDt);
  EXPECT_TRUE(walker().drawing());
  EXPECT_EQ(agent().speed, 0);
  EXPECT_TRUE(walker().hasWalkPoint());  // one of its anchors, over the ground
  // Wp1 lies at x = 3 and Wp2 at x = -3; the absolute value accepts either one and rules out the
  // goal, which lies at x = 0.
  EXPECT_NEAR(std::abs(agent().destination().x), 3, 0.1);
  w.runUntil(t0 + 2.05, kDt);
  EXPECT_FALSE(walker().drawing());
  EXPECT_TRUE(self().part<eng::SoundSource>()->isPlaying());
  // A few more frames pass after the stop ends before the speed and the goal are read, so the
  // walker has had time to take both up again.
  w.runUntil(t0 + 2.3, kDt);
  EXPECT_EQ(agent().speed, 1.5f);
  EXPECT_NEAR(agent().destination().z, 30, 0.1);
}

TEST_F(Walker, FindsNoWalkPointOverWhatIsNotItsGround) {
  // Replaces the Default layer of the set-up with bit 4 alone, so a look for ground under an
  // anchor finds none. The drawing goes on regardless: at 1 s it is still inside its 2 s.
  walker().whatIsGround = eng::LayerMask{1u << 4};  // "Water": the ground is not on it
  walker().Draw();
  w.run(1, kDt);
  EXPECT_TRUE(walker().drawing());
  EXPECT_FALSE(walker().hasWalkPoint());
}

TEST_F(Walker, TurnsItsArrowToItsTarget) {
  w.run(1, kDt);
  // The direction is worked out after the walk, because the player has moved along z by then. A
  // dot product above 0.99 lets the arrow be about 8 degrees off.
  const eng::Vec3 to = (w.object("Target").placement().position() - self().placement().position()).normalized();
  EXPECT_GT(eng::dot(w.object("player/Arrow").placement().forward(), to), 0.99f);
}

class Graffiti : public ::testing::Test {
 protected:
  test::GameWorld w;
  void SetUp() override {
    // The sum is stored before the scene loads, so the first frame already has 30 to show. The bar
    // starts half full so that a test can see the first frame set it to 0.
    w.prefs->setFloat("money", 30);
    w.loadText(R"({"objects": [
      {"name": "Money", "parts": [{"type": "TextLabel"}], "behaviours": [{"class": "monyeText", "moneyText": "Money"}]},
      {"name": "Tag", "parts": [{"type": "FillImage", "fillAmount": 0.5}], "behaviours": [{"class": "graffiti", "Bar": "Tag"}]}
    ]})");
  }
  eng::FillImage& bar() { return *w.object("Tag").part<eng::FillImage>(); }
  std::string label() { return w.object("Money").part<eng::TextLabel>()->text; }
};

TEST_F(Graffiti, PaysTenOnceInItsHundredAndFirstFrame) {
  // The two sides of the payment: after 100 frames the sum is untouched and the bar is short of 1,
  // and one frame more adds the 10.
  w.frames(100);
  EXPECT_EQ(w.prefs->getFloat("money"), 30);
  EXPECT_LT(bar().fillAmount, 1);
  w.frame();
  EXPECT_EQ(w.prefs->getFloat("money"), 40);
  // The bar stays past 1 for these 200 frames, so a payment tied to the fill alone would be made
  // again and again; the sum has to stay at 40.
  w.frames(200);
  EXPECT_EQ(w.prefs->getFloat("money"), 40);
  EXPECT_GT(bar().fillAmount, 1);  // it keeps filling: a full bar
  w.frame();
  EXPECT_EQ(label(), "Money:40");
}

TEST_F(Graffiti, TheLabelHasNoBlankAfterTheColon) {
  w.frame();
  EXPECT_EQ(label(), "Money:30");
  EXPECT_EQ(bar().fillAmount, 0);  // the fill before the frame's step
  // The sum is a float: a whole one shows no decimal point and a fraction keeps its digits, so 2.5
  // reads "Money:2.5".
  w.prefs->setFloat("money", 2.5f);
  w.frame();
  EXPECT_EQ(label(), "Money:2.5");
}

}  // namespace
