// The decoy (whitemanscript): it walks to its point, bursts what it touches only if that is
// named exactly "Zombie", and in a real battle the zombie it bursts away still ends its wave.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimController.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/defence/Decoy.h"
#include "game/throwing/Throwable.h"
#include "support/Census.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;

// The decoy at the origin and one thing far to its side, named `name`, that can burst.
std::string decoyField(const std::string& name) {
  const json objects = {
      {{"name", "Ground"}, {"parts", {{{"type", "PlaneCollider"}, {"size", {60, 60}}, {"walkable", true}}}}},
      {{"name", "Effect"}, {"active", false}},
      {{"name", "Remains"}, {"active", false}},
      {{"name", "Decoy"},
       {"parts",
        {{{"type", "NavAgent"}, {"speed", 2}},
         {{"type", "PhysicsBody"}, {"isKinematic", true}},
         {{"type", "CapsuleCollider"}},
         {{"type", "AnimController"}, {"parameters", {{"run", false}, {"draw", "trigger"}}}}}},
       {"behaviours", {{{"class", "whitemanscript"}, {"point", {0, 0, 20}}, {"anim", "Decoy"}, {"navMan", "Decoy"}}}}},
      {{"name", name},
       {"position", {30, 0, 0}},
       {"parts", {{{"type", "PhysicsBody"}, {"isKinematic", true}}, {{"type", "BoxCollider"}}}},
       {"behaviours", {{{"class", "objectscript"}, {"burst", "Effect"}, {"what", "Remains"}}}}}};
  return json{{"objects", objects}}.dump();
}

class Touching : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(Touching, BurstsOnlyWhatIsNamedZombie) {
  const auto& [name, bursts] = GetParam();
  test::GameWorld w;
  w.loadText(decoyField(name));
  w.frame();
  auto& decoy = *w.object("Decoy").behaviour<game::Decoy>();
  decoy.contactEnter(*w.object(name).part<eng::Collider>());
  auto& anim = *w.object("Decoy").part<eng::AnimController>();
  EXPECT_EQ(w.object(name).behaviour<game::Throwable>()->num(), bursts ? 0 : 1);
  EXPECT_EQ(anim.triggerCount("draw"), bursts ? 1u : 0u);
  EXPECT_EQ(anim.getBool("run"), bursts);
  w.run(0.2);
  EXPECT_EQ(test::countNamed(w.scene(), name), bursts ? 0u : 1u);
  EXPECT_EQ(test::countNamed(w.scene(), "Remains(Clone)"), bursts ? 1u : 0u);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Names, Touching,
                         ::testing::Values(std::pair{"Zombie", true}, std::pair{"zombie", false},
                                           std::pair{"Zombie(Clone)", false}, std::pair{"Zombie ", false},
                                           std::pair{"hanger 3(Clone)", false}));

TEST(Decoy, HeadsForItsPointEveryFrame) {
  test::GameWorld w;
  w.loadText(decoyField("Zombie"));
  w.frame();
  auto& agent = *w.object("Decoy").part<eng::NavAgent>();
  EXPECT_EQ(agent.destination(), (eng::Vec3{0, 0, 20}));
  w.object("Decoy").behaviour<game::Decoy>()->point = {5, 0, 10};
  w.frame();
  EXPECT_EQ(agent.destination(), (eng::Vec3{5, 0, 10}));
  w.run(2);
  EXPECT_GT(w.object("Decoy").placement().position().z, 1.0f);
}

// The first location, with the tools' templates loaded, from a fresh start.
std::string firstLocationWithTools() {
  std::ifstream in(std::string(CD_CONTENT_DIR) + "/scenes/FirstLocation.json");
  std::stringstream text;
  text << in.rdbuf();
  json scene = json::parse(text.str(), nullptr, true, true);
  scene["objects"].push_back({{"prefab", "toolsHud"}});
  return scene.dump();
}

// The decoy put down before the walker, heading for it, bursts it; the walker counts itself off
// as it goes, so the director moves on to wave 2 and releases it 7 s later.
TEST(Decoy, AZombieItBurstsAwayStillEndsItsWave) {
  test::GameWorld w;
  w.loadText(firstLocationWithTools(), "FirstLocation");
  w.pressPlay();
  w.runUntil(8);
  eng::SceneObject& walker = w.object("Waves/wave1/Zombie");
  ASSERT_TRUE(walker.activeInHierarchy());
  ASSERT_EQ(w.prefs->getFloat("ZombieAlive"), 1);
  const eng::SceneObject* decoy = w.scene().templateNamed("whiteman");
  ASSERT_NE(decoy, nullptr);
  const eng::Vec3 ahead = walker.placement().position() + walker.placement().forward() * 4.0f;
  eng::SceneObject& placed = w.scene().instantiate(*decoy, eng::Vec3{ahead.x, 0, ahead.z});
  auto& anim = *placed.part<eng::AnimController>();
  auto& decoyScript = *placed.behaviour<game::Decoy>();
  const eng::Ref<eng::SceneObject> gone(walker);
  for (int guard = 0; !anim.getBool("run") && guard < 600; ++guard) {
    decoyScript.point = walker.placement().position();
    w.frame();
  }
  ASSERT_TRUE(anim.getBool("run")) << "they never met";
  EXPECT_EQ(anim.triggerCount("draw"), 1u);
  EXPECT_EQ(w.prefs->getFloat("wave"), 1);
  w.run(0.5);
  EXPECT_FALSE(gone) << "burst away";
  EXPECT_EQ(test::countNamed(w.scene(), "zombieRemains(Clone)"), 1u);
  EXPECT_EQ(w.prefs->getFloat("wave"), 2);
  EXPECT_EQ(w.prefs->getFloat("ZombieAlive"), 2);
  // The decoy was put down in wave 1: it went with it, in a puff.
  EXPECT_EQ(test::countNamed(w.scene(), "whiteman(Clone)"), 0u);
  EXPECT_EQ(test::countNamed(w.scene(), "toolVanish(Clone)"), 1u);
  w.runUntil(w.runtime->clock().time() + 7.2);
  EXPECT_TRUE(w.object("Waves/wave2").activeSelf());
  EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
