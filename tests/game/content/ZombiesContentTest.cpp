// The zombies of the battle locations: each kind is a figure with an agent, the two animator
// bools, a blood template, a fire, and a striking part of its own; released with its group it
// walks to the castle, takes its stance and strikes it, one blow a swing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/media/ParticleEffect.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/RenderParts.h"
#include "game/defence/Castle.h"
#include "game/defence/StrikingPart.h"
#include "game/defence/Zombie.h"
#include "support/GameWorld.h"

namespace {

struct Group {
  const char* scene;
  const char* group;      // a group of one kind
  const char* cls;        // its zombies' class
  float health;
};
void PrintTo(const Group& g, std::ostream* os) { *os << g.scene << "/" << g.group; }

game::Zombie* zombieOf(eng::SceneObject& o) {
  for (auto& b : o.behaviours())
    if (auto* z = dynamic_cast<game::Zombie*>(b.get())) return z;
  return nullptr;
}

class Kind : public ::testing::TestWithParam<Group> {};

TEST_P(Kind, IsAFigureThatStrikesWithAPartOfItsOwn) {
  const Group& g = GetParam();
  test::GameWorld w;
  w.open(g.scene);
  for (eng::Placement* c : w.object(std::string("Waves/") + g.group).placement().children()) {
    eng::SceneObject& z = c->object();
    SCOPED_TRACE(z.path());
    game::Zombie* zombie = zombieOf(z);
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->className(), g.cls);
    EXPECT_EQ(zombie->health, g.health);
    EXPECT_EQ(zombie->Enemy.get(), z.part<eng::NavAgent>());
    EXPECT_EQ(zombie->player.get(), &w.object("castle").placement());
    ASSERT_NE(zombie->anim.get(), nullptr);
    ASSERT_NE(zombie->anim->graph(), nullptr);
    EXPECT_TRUE(zombie->anim->graph()->bools.count("walk"));
    EXPECT_TRUE(zombie->anim->graph()->bools.count("attack"));
    EXPECT_TRUE(zombie->blood);
    EXPECT_TRUE(zombie->fire);
    EXPECT_TRUE(zombie->ZombiePar);
    EXPECT_TRUE(z.part<eng::PhysicsBody>() && z.part<eng::PhysicsBody>()->isKinematic());
    EXPECT_GE(z.partsInChildren<eng::MeshRenderer>().size(), 8u);
    for (const char* part : {"Figure/Torso/Head", "Figure/ArmLeft", "Figure/ArmRight", "Figure/LegLeft", "Figure/LegRight"})
      EXPECT_NE(z.placement().find(part), nullptr) << part;
    int striking = 0;
    for (eng::PhysicsBody* b : z.partsInChildren<eng::PhysicsBody>()) {
      if (&b->object() == &z) continue;
      auto* hit = b->object().behaviour<game::StrikingPart>();
      ASSERT_NE(hit, nullptr) << b->object().path();
      EXPECT_TRUE(b->isKinematic());
      EXPECT_NE(b->object().part<eng::Collider>(), nullptr);
      EXPECT_EQ(hit->woodexpl.get(), b->object().part<eng::ParticleEffect>());
      ++striking;
    }
    EXPECT_EQ(striking, 1);
  }
}

// One zombie of the group, released alone.
TEST_P(Kind, WalksToTheCastleAndStrikesOnceASwing) {
  const Group& g = GetParam();
  test::GameWorld w;
  w.open(g.scene);
  w.pressPlay();
  eng::SceneObject& group = w.object(std::string("Waves/") + g.group);
  for (eng::Placement* c : group.placement().children()) c->object().setActive(c == group.placement().child(0));
  game::StrikingPart* part = nullptr;
  for (eng::PhysicsBody* b : group.placement().child(0)->object().partsInChildren<eng::PhysicsBody>())
    if (auto* h = b->object().behaviour<game::StrikingPart>()) part = h;
  ASSERT_NE(part, nullptr);
  w.prefs->setFloat("ZombieAlive", 99);
  group.setActive(true);
  auto& castle = *w.object("castle").behaviour<game::Castle>();
  double stance = -1;
  for (int guard = 0; guard < 60 * 40 && stance < 0; ++guard) {
    w.frame();
    if (w.log().containsText("hit")) stance = w.runtime->clock().time();
  }
  ASSERT_GT(stance, 0) << "it never reached the castle";
  EXPECT_GT(stance, 8.0) << "from the far end of the field";
  constexpr double kWatch = 5;
  w.runUntil(stance + kWatch);
  ASSERT_FALSE(castle.lost());
  const float blows = std::round((castle.newhealth - castle.ypos()) / part->minus);
  // A blow a swing (swings last 1.1 to 1.6 s), and one on arrival from the walking pose; a
  // striking part rests a second after each.
  EXPECT_GE(blows, 3);
  EXPECT_LE(blows, kWatch + 1);
  EXPECT_EQ(w.log().errorCount(), 0u);
  EXPECT_EQ(w.log().warningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Kind,
                         ::testing::Values(Group{"FirstLocation", "wave1", "ZombieScript", 1},
                                           Group{"SecondLocation", "wave8", "ZombieScript", 1},
                                           Group{"cityDay", "wave13", "ZombieScript", 3},
                                           Group{"GraveDay", "wave21", "ZombieArrowScript", 2}),
                         [](const ::testing::TestParamInfo<Group>& p) { return std::string(p.param.group); });

}  // namespace

namespace {

// The first wave of a fresh start, ended by a thing dropped on its walker: the director moves
// on to wave 2 and releases it 7 s later.
TEST(Battle, AWaveEndsWhenItsZombiesDie) {
  test::GameWorld w;
  w.open("FirstLocation");
  w.pressPlay();
  w.runUntil(8);
  eng::SceneObject& walker = w.object("Waves/wave1/Zombie");
  ASSERT_TRUE(walker.activeInHierarchy());
  EXPECT_EQ(w.prefs->getFloat("ZombieAlive"), 1);
  const eng::SceneObject* cannonball = w.scene().templateNamed("hanger 11");
  ASSERT_NE(cannonball, nullptr);
  // Just ahead of it, as it walks on while the ball falls.
  const eng::Vec3 above = walker.placement().position() + walker.placement().forward() * 0.6f + eng::Vec3{0, 2.6f, 0};
  w.scene().instantiate(*cannonball, above, eng::Quat::identity());
  w.runUntil(9.5);
  EXPECT_EQ(zombieOf(walker)->period(), 1) << "it died";
  EXPECT_EQ(w.prefs->getFloat("wave"), 2);
  EXPECT_EQ(w.prefs->getFloat("ZombieAlive"), 2);
  w.runUntil(17);
  EXPECT_TRUE(w.object("Waves/wave2").activeSelf());
  EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
