// The castle and its attackers' striking parts: each blow sinks the castle by 0.2 (32-bit float
// subtraction) and lightens its body for a second; the bar shows the height left; at none left
// the end panel shows once and the game freezes. A striking part deals at most one blow per
// second, and only by entering the castle's zone; a barrier only splinters it.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameClock.h"
#include "engine/media/ParticleEffect.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/UiRect.h"
#include "game/defence/Castle.h"
#include "game/defence/StrikingPart.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;
constexpr double kDt = 0.01;

// The castle at height h with its zone, a HUD bar, the end panel, two striking arms waiting 10 m
// to the left, and a placed barrier 10 m to the right.
std::string battlefield(float h) {
  // The explicit json::array calls matter: nlohmann's brace lists can otherwise be read as an
  // object or lose a level. The "." is only a filler, replaced below so that each arm plays its
  // own particle effect.
  const json arm = {{"parts", json::array({{{"type", "PhysicsBody"}, {"isKinematic", true}},
                                           {{"type", "SphereCollider"}, {"radius", 0.3}, {"trigger", true}},
                                           {{"type", "ParticleEffect"}}})},
                    {"behaviours", json::array({{{"class", "hitScript"}, {"woodexpl", "."}}})}};
  json armA = arm, armB = arm;
  armA["name"] = "ArmA";
  armA["position"] = {-10, 1, 0};
  armA["behaviours"][0]["woodexpl"] = "ArmA";
  armB["name"] = "ArmB";
  armB["position"] = {-10, 1, 2};
  armB["behaviours"][0]["woodexpl"] = "ArmB";
  // The castle's y is its health, so h sets both. Its zone spans x -1.5 to 2.5 and z -3 to 1, and
  // is 12 high so that an arm at y 1 stays within reach while the castle sinks. The odd x and z
  // let a test see that a blow changes y alone.
  return json{{"objects",
               {{{"name", "HUD"},
                 {"parts", {{{"type", "Canvas"}}}},
                 {"children", {{{"name", "Bar"}, {"parts", {{{"type", "UiRect"}}, {{"type", "FillImage"}}}}}}}},
                {{"name", "EndCont"}, {"active", false}},
                {{"name", "castle"},
                 {"position", {0.5, h, -1}},
                 {"parts",
                  {{{"type", "PhysicsBody"}, {"isKinematic", true}, {"mass", 50}},
                   {{"type", "BoxCollider"}, {"trigger", true}, {"size", {4, 12, 4}}}}},
                 {"behaviours",
                  {{{"class", "TowerScript"}, {"tower", "castle"}, {"bar", "HUD/Bar"}, {"EndCont", "EndCont"}}}}},
                {{"name", "5_barrierOrig(Clone)"},
                 {"position", {10, 1, 0}},
                 {"parts", {{{"type", "BoxCollider"}, {"trigger", true}, {"size", {2, 3, 2}}}}}},
                armA,
                armB}}}
      .dump();
}

class Castle : public ::testing::Test {
 protected:
  test::GameWorld w;
  void open(float height) {
    // The frame after loading lets the castle take its starting height and mass, on which the bar
    // and the restores depend.
    w.loadText(battlefield(height));
    w.frame(kDt);
  }
  game::Castle& tower() { return *w.object("castle").behaviour<game::Castle>(); }
  eng::PhysicsBody& body() { return *w.object("castle").part<eng::PhysicsBody>(); }
  float fill() { return w.object("HUD/Bar").part<eng::FillImage>()->fillAmount; }
  bool endShown() { return w.object("EndCont").activeSelf(); }
  float timeScale() { return w.runtime->clock().timeScale; }
};

struct Height {
  float start;
  int blowsToLose;
};
class Blows : public Castle, public ::testing::WithParamInterface<Height> {};

TEST_P(Blows, LoseTheBattleAtTheBlowThatTakesTheLastOfTheHeight) {
  const Height h = GetParam();
  open(h.start);
  EXPECT_EQ(tower().newhealth, h.start);
  EXPECT_EQ(fill(), 1);
  // Lowered step by step as the castle is, because start - blow * 0.2f rounds differently and the
  // exact comparisons below would fail.
  float expected = h.start;
  for (int blow = 1; blow < h.blowsToLose; ++blow) {
    tower().HealthMinus(0.2f);
    expected -= 0.2f;
    w.frame(kDt);
    ASSERT_FALSE(endShown()) << "blow " << blow;
    EXPECT_EQ(tower().ypos(), expected);
    // The bar is the height left over the starting height: from 2, one blow gives 1.8 / 2, or 0.9.
    EXPECT_EQ(fill(), expected / h.start);
    EXPECT_GT(fill(), 0);
    EXPECT_EQ(w.object("castle").placement().position(), (eng::Vec3{0.5f, expected, -1}));
  }
  EXPECT_EQ(timeScale(), 1);
  tower().HealthMinus(0.2f);
  w.frame(kDt);
  EXPECT_TRUE(endShown());
  EXPECT_TRUE(tower().lost());
  EXPECT_LE(fill(), 0);
  EXPECT_EQ(timeScale(), 0.000001f);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

// From 1, five blows leave a tiny remainder above zero in 32-bit floats, so a sixth is needed;
// from 2 and 3 the rounding lets ten and fifteen suffice.
INSTANTIATE_TEST_SUITE_P(Heights, Blows, ::testing::Values(Height{1, 6}, Height{2, 10}, Height{3, 15}));

TEST_F(Castle, ShowsTheLossOnlyOnce) {
  // One blow brings 0.2 to exactly 0, which already counts as lost.
  open(0.2f);
  tower().HealthMinus(0.2f);
  w.frame(kDt);
  ASSERT_TRUE(endShown());
  // The panel and the clock are put back by hand, so that a second showing or freeze would be
  // seen. The next blow still lands, and the bar goes below zero.
  w.object("EndCont").setActive(false);
  w.runtime->clock().timeScale = 1;
  tower().HealthMinus(0.2f);
  w.frames(3, kDt);
  EXPECT_FALSE(endShown());
  EXPECT_EQ(timeScale(), 1);
  EXPECT_LT(fill(), 0);
}

TEST_F(Castle, ABlowLightensTheBodyForASecondAndEveryRestoreGivesTheMassOfBegin) {
  open(2);
  EXPECT_EQ(tower().mass(), 50);
  tower().HealthMinus(0.2f);
  EXPECT_EQ(body().mass(), game::Castle::kStruckMass);
  w.runUntil(0.5, kDt);
  // The two blows have restores of their own, due at about 1 s and 1.5 s. The second blow does not
  // put off the first restore, so the mass is back at 1.05 s.
  tower().HealthMinus(0.2f);
  w.runUntil(0.95, kDt);
  EXPECT_EQ(body().mass(), game::Castle::kStruckMass);
  w.runUntil(1.05, kDt);
  EXPECT_EQ(body().mass(), 50);
  // A mass that is neither the struck nor the starting one shows that the second restore gives
  // back the mass of begin, not the one found at the second blow or just before restoring.
  body().setMass(7);
  w.runUntil(1.55, kDt);
  EXPECT_EQ(body().mass(), 50);
}

// Striking parts, moved by hand through the zones.
class Striking : public Castle {
 protected:
  void SetUp() override { open(2); }
  void moveTo(const char* arm, eng::Vec3 p) {
    w.object(arm).placement().setPosition(p);
    // Physics needs a few frames to notice that the arm has entered or left before it moves again.
    w.frames(3, kDt);
  }
  void strike(const char* arm) {
    moveTo(arm, {0, 1, 0});
    // The arm must leave the zone, since only a new entry can deal another blow.
    moveTo(arm, {-10, 1, 0});
  }
  std::size_t splinters(const char* arm) { return w.object(arm).part<eng::ParticleEffect>()->playCount(); }
};

TEST_F(Striking, APartDealsOneBlowAndRestsForASecond) {
  strike("ArmA");
  EXPECT_FLOAT_EQ(tower().ypos(), 1.8f);
  EXPECT_EQ(splinters("ArmA"), 1u);
  EXPECT_EQ(w.object("ArmA").behaviour<game::StrikingPart>()->oncePerTime(), 0);
  w.runUntil(0.6, kDt);
  // This entry deals nothing and does not lengthen the rest either: the part is ready again by 1.1
  // s, counted from the first blow.
  strike("ArmA");  // still resting
  EXPECT_FLOAT_EQ(tower().ypos(), 1.8f);
  EXPECT_EQ(splinters("ArmA"), 1u);
  w.runUntil(1.1, kDt);
  EXPECT_EQ(w.object("ArmA").behaviour<game::StrikingPart>()->oncePerTime(), 1);
  moveTo("ArmA", {0, 1, 0});
  // The rest from this blow is over by about 2.1 s, so from then on only the lack of a new entry
  // holds back a third blow.
  w.runUntil(2.5, kDt);  // staying inside deals nothing more
  EXPECT_FLOAT_EQ(tower().ypos(), 1.6f);
  EXPECT_EQ(splinters("ArmA"), 2u);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST_F(Striking, TwoPartsEnteringTogetherDealTwoBlows) {
  // Both arms are placed before a frame runs, so they enter together. The rest belongs to each
  // part and not to the castle, hence 2 - 0.2 - 0.2.
  w.object("ArmA").placement().setPosition({0, 1, 0});
  w.object("ArmB").placement().setPosition({0, 1, 0.5f});
  w.frames(3, kDt);
  EXPECT_FLOAT_EQ(tower().ypos(), 1.6f);
}

TEST_F(Striking, ABarrierOnlySplintersThePartAndStartsItsRest) {
  moveTo("ArmA", {10, 1, 0});
  EXPECT_EQ(splinters("ArmA"), 1u);
  EXPECT_EQ(tower().ypos(), 2);
  // Struck at once after the barrier, the castle loses nothing, because the part is already
  // resting.
  strike("ArmA");
  EXPECT_EQ(tower().ypos(), 2);
  EXPECT_EQ(splinters("ArmA"), 1u);
}

}  // namespace
