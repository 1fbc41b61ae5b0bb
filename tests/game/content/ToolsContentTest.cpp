// The barrier and fire templates on a field: a walker that meets a placed barrier stops and
// chops at it without harm to it; one that walks into a placed fire burns and dies.
#include <gtest/gtest.h>

#include <string>

#include "engine/media/ParticleEffect.h"
#include "game/defence/Zombie.h"
#include "support/GameWorld.h"

namespace {

std::string fieldWith(const std::string& tool) {
  return R"js({"objects": [
    {"name": "Ground", "parts": [{"type": "PlaneCollider", "size": [20, 40], "walkable": true}]},
    {"name": "Target", "position": [0, 0, -15]},
    {"name": "Camera", "position": [0, 20, -25], "euler": [40, 0, 0], "parts": [{"type": "ViewCamera"}]},
    {"prefab": ")js" + tool + R"js(", "name": ")js" + tool + R"js((Clone)", "position": [0, 0, 0]},
    {"prefab": "zombie", "position": [0, 0, 12], "set": {":ZombieScript": {"player": "Target", "startMoveIn": 0},
     ":EnemyPointer": {"_camera": "Camera", "_playerTransform": "Target"}}}
  ]})js";
}

TEST(Tools, AWalkerStopsAtABarrierAndChopsAtIt) {
  test::GameWorld w;
  w.loadText(fieldWith("5_barrierOrig"));
  w.runUntil(15);
  eng::SceneObject& zombie = w.object("Zombie");
  EXPECT_EQ(w.log().countText("hit"), 1u);
  const float z = zombie.placement().position().z;
  EXPECT_GT(z, 0.5f);
  EXPECT_LT(z, 2.0f);
  EXPECT_GE(w.object("Zombie/Figure/ArmRight").part<eng::ParticleEffect>()->playCount(), 3u);
  EXPECT_TRUE(w.scene().find("5_barrierOrig(Clone)")->activeSelf());
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST(Tools, AWalkerBurnsToDeathInAFire) {
  test::GameWorld w;
  w.prefs->setFloat("ZombieAlive", 1);
  w.loadText(fieldWith("6_FireOrig"));
  w.runUntil(30);
  eng::SceneObject& zombie = w.object("Zombie");
  EXPECT_FALSE(zombie.activeSelf());
  EXPECT_EQ(w.prefs->getFloat("ZombieAlive"), 0);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
