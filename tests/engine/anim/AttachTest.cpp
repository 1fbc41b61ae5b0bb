// Attach: a thing that sits in the hand of whichever of two figures is shown, following the
// hand's animated pose of the frame; with neither shown it stays put; copies follow their own hands.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/anim/Attach.h"
#include "engine/core/Scene.h"
#include "support/TestWorld.h"

namespace {
using eng::Vec3;

// Two figures whose arms swing (the boy's forwards, the girl's sideways) and a spark that sits
// in the hand of the one shown.
const char* const kPair = R"({"objects": [{"name": "Player", "position": [3, 0, 0], "children": [
  {"name": "Boy", "parts": [{"type": "AnimController", "clips": {"swing": {"length": 1, "tracks": [
      {"path": "Arm", "euler": [[0, 0, 0, 0], [1, -90, 0, 0]]}]}},
    "states": [{"name": "Swing", "clip": "swing"}], "initial": "Swing"}],
   "children": [{"name": "Arm", "position": [0.4, 1.5, 0], "children": [{"name": "Hand", "position": [0, -0.6, 0]}]}]},
  {"name": "Girl", "active": false, "parts": [{"type": "AnimController", "clips": {"swing": {"length": 1, "tracks": [
      {"path": "Arm", "euler": [[0, 0, 0, 0], [1, 0, 0, 90]]}]}},
    "states": [{"name": "Swing", "clip": "swing"}], "initial": "Swing"}],
   "children": [{"name": "Arm", "position": [0.3, 1.4, 0], "children": [{"name": "Hand", "position": [0, -0.6, 0]}]}]},
  {"name": "Spark", "parts": [{"type": "Attach", "targets": ["Player/Boy/Arm/Hand", "Player/Girl/Arm/Hand"]}]}]}]})";

void expectAt(const eng::SceneObject& o, Vec3 want) {
  const Vec3 at = o.placement().position();
  EXPECT_NEAR(at.x, want.x, 1e-4);
  EXPECT_NEAR(at.y, want.y, 1e-4);
  EXPECT_NEAR(at.z, want.z, 1e-4);
}

TEST(Attach, SitsOnTheFirstActiveTargetInThePoseOfTheFrame) {
  test::TestWorld w;
  w.loadText(kPair);
  const eng::SceneObject& spark = w.object("Player/Spark");
  const eng::SceneObject& boyHand = w.object("Player/Boy/Arm/Hand");
  const eng::SceneObject& girlHand = w.object("Player/Girl/Arm/Hand");
  w.frames(20);
  EXPECT_GT(boyHand.placement().position().z, 0.1f) << "the boy's arm swung forwards";
  expectAt(spark, boyHand.placement().position());
  EXPECT_GT(std::abs(eng::dot(spark.placement().rotation(), boyHand.placement().rotation())), 0.99999f);

  w.object("Player/Boy").setActive(false);
  w.object("Player/Girl").setActive(true);
  w.frames(20);
  EXPECT_GT(girlHand.placement().position().x, 3.3f + 0.1f) << "the girl's arm swung out";
  expectAt(spark, girlHand.placement().position());

  const Vec3 held = spark.placement().position();
  w.object("Player/Girl").setActive(false);
  w.object("Player").placement().translate({0, 0, 5}, eng::Space::World);
  w.frames(3);
  expectAt(spark, held + Vec3{0, 0, 5});  // with no target shown it moves with its parent only
}

TEST(Attach, ACopyFollowsTheHandsOfTheCopy) {
  test::TestWorld w;
  w.loadText(kPair);
  eng::SceneObject& copy = w.scene().instantiate(w.object("Player"), Vec3{-4, 0, 0});
  auto in = [&](const char* path) -> eng::SceneObject& {
    eng::Placement* p = copy.placement().find(path);
    if (!p) throw std::runtime_error(path);
    return p->object();
  };
  const auto* attach = in("Spark").part<eng::Attach>();
  ASSERT_NE(attach, nullptr);
  ASSERT_EQ(attach->targets.size(), 2u);
  EXPECT_EQ(attach->targets[0].get(), &in("Boy/Arm/Hand"));
  w.frames(10);
  expectAt(in("Spark"), in("Boy/Arm/Hand").placement().position());
  EXPECT_LT(in("Spark").placement().position().x, 0.0f);
}

}  // namespace
