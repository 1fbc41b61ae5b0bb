// The things to throw in the battle locations: every location has an active supply (or two) beside
// the castle, whose 32 templates are the throwables "hanger", "hanger 1" ... "hanger 31", each
// grabbable (tag, body, a collider on the object that bursts), each with a burst effect and
// remains that clear themselves away, and each a thing of its own look. Dropped, they land on
// the ground.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/RenderParts.h"
#include "game/state/ThrowableNames.h"
#include "game/throwing/DelayedRemoval.h"
#include "game/throwing/Spawner.h"
#include "game/throwing/Throwable.h"
#include "support/Census.h"
#include "support/GameWorld.h"

namespace {

// The first test opens each of these in one world, one after another; a location added to the game
// is checked there once its scene name stands in this list.
const char* const kLocations[] = {"FirstLocation", "SecondLocation", "cityDay", "cityNight", "GraveDay", "GraveNight"};

// Keeps the spawners that are active in the hierarchy, so one whose own flag is set but whose
// parent is off is left out. The pointers are not owned and hold only as long as the scene's
// objects do.
std::vector<game::Spawner*> activeSupplies(const eng::Scene& scene) {
  std::vector<game::Spawner*> found;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (auto* s = o.behaviour<game::Spawner>(); s && o.activeInHierarchy()) found.push_back(s);
  });
  return found;
}

// The first in the scene's walking order, or null when there is none, which callers must assert
// before they use it.
game::Spawner* activeSupply(const eng::Scene& scene) {
  const auto all = activeSupplies(scene);
  return all.empty() ? nullptr : all.front();
}

TEST(Throwables, EveryLocationSuppliesThemBesideTheCastleWhereAFingerReaches) {
  test::GameWorld w;
  for (const char* location : kLocations) {
    SCOPED_TRACE(location);
    // The world is reused, so the supplies and the castle are looked up afresh after each opening,
    // as those of the scene before are not to be used.
    w.open(location);
    const auto supplies = activeSupplies(w.scene());
    ASSERT_FALSE(supplies.empty());
    const eng::Vec3 castle = w.object("castle").placement().position();
    for (const game::Spawner* supply : supplies) {
      SCOPED_TRACE(supply->object().name());
      const eng::Vec3 at = supply->placement().position();
      // The supply must lie in a band to either side of the castle: with the castle at x 0, a
      // supply at x 6.5 or -6.5 passes, while one at 4.9 is in its zone and one at 8 is out of
      // reach.
      EXPECT_LT(std::abs(at.z - castle.z), 5.0f);
      EXPECT_LT(std::abs(at.x - castle.x), 8.0f);
      EXPECT_GT(std::abs(at.x - castle.x), 5.0f) << "outside the castle's zone";
      EXPECT_GT(supply->timeBetween, 0);
    }
    // An object called "spawner" may be absent, but where a location has one it must carry a
    // Spawner and be switched off itself.
    if (eng::SceneObject* extra = w.scene().find("spawner")) {
      EXPECT_FALSE(extra->activeSelf());
      EXPECT_NE(extra->behaviour<game::Spawner>(), nullptr);
    }
  }
}

TEST(Throwables, TheSupplyHoldsTheThirtyTwoGrabbableTemplatesInOrder) {
  test::GameWorld w;
  w.open("FirstLocation");
  game::Spawner* supply = activeSupply(w.scene());
  ASSERT_NE(supply, nullptr);
  // A look is the mesh with its red, green and blue written as text; alpha is left out, so two
  // templates that differ in alpha alone would count as one look.
  std::set<std::pair<std::string, std::string>> looks;
  for (std::size_t i = 0; i < game::kThrowableTemplates; ++i) {
    const eng::SceneObject& t = *supply->hangers[i];
    SCOPED_TRACE(t.name());
    // The slot's index must agree with the shared list of names, which fixes the order as well as
    // the set.
    EXPECT_EQ(t.name(), game::throwableTemplateNames()[i]);
    EXPECT_TRUE(t.isTemplate());
    EXPECT_EQ(t.tag(), "Throwable");
    EXPECT_NE(t.part<eng::PhysicsBody>(), nullptr);
    ASSERT_NE(t.part<eng::Collider>(), nullptr);
    EXPECT_FALSE(t.part<eng::Collider>()->isTrigger());
    auto* burst = t.behaviour<game::Throwable>();
    ASSERT_NE(burst, nullptr);
    // The burst effect and the remains are asserted before they are dereferenced, so a template
    // that lacks one fails the test instead of crashing it.
    ASSERT_TRUE(burst->burst);
    EXPECT_NE(burst->burst->part<eng::ParticleEffect>(), nullptr);
    EXPECT_NE(burst->burst->behaviour<game::DelayedRemoval>(), nullptr);
    ASSERT_TRUE(burst->what);
    EXPECT_NE(burst->what->behaviour<game::DelayedRemoval>(), nullptr);
    // The look is read from the child called "Body", not from the template's root.
    eng::Placement* body = t.placement().find("Body");
    ASSERT_NE(body, nullptr);
    const eng::MeshRenderer* look = body->object().part<eng::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    const eng::ColorRGBA c = look->color;
    looks.insert({look->mesh, std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b)});
    EXPECT_GE(t.partsInChildren<eng::MeshRenderer>().size(), 2u);
  }
  // The set drops repeats: one shared look among the 32 templates would leave 31 here.
  EXPECT_EQ(looks.size(), game::kThrowableTemplates) << "two throwables look alike";

  // Slot 0 is plain "hanger", so from slot 1 on the index and the number in the name agree. The
  // copy gets "(Clone)" after the template's name, and isThrowableCopy must still know it.
  eng::SceneObject& copy = w.scene().instantiate(*supply->hangers[3], eng::Vec3{0, 5, 0});
  EXPECT_EQ(copy.name(), "hanger 3(Clone)");
  EXPECT_TRUE(game::isThrowableCopy(copy.name()));
}

TEST(Throwables, EachLandsOnTheGroundAndComesToRest) {
  test::GameWorld w;
  w.open("FirstLocation");
  w.pressPlay();
  game::Spawner* supply = activeSupply(w.scene());
  ASSERT_NE(supply, nullptr);
  std::vector<eng::SceneObject*> dropped;
  for (std::size_t i = 0; i < game::kThrowableTemplates; ++i) {
    // Eight to a row, 3 m apart, so that none lands on another: x runs from -10.5 to 10.5 and the
    // four rows stand at z 12, 15, 18 and 21. Number 9, for example, drops at x -7.5, z 15.
    const eng::Vec3 at{-10.5f + 3.0f * static_cast<float>(i % 8), 2.5f, 12.0f + 3.0f * static_cast<float>(i / 8)};
    dropped.push_back(&w.scene().instantiate(*supply->hangers[i], at, eng::Quat::identity()));
  }
  w.runUntil(4);
  for (eng::SceneObject* c : dropped) {
    SCOPED_TRACE(c->name());
    const float y = c->placement().position().y;
    // From 2.5 m up, each must end above the ground and less than a metre over it; one that sank
    // through or hung in the air falls outside this range.
    EXPECT_GT(y, 0.0f);
    EXPECT_LT(y, 1.0f);
    // A small speed is allowed, as a body that is still settling need not be at exactly zero.
    EXPECT_LT(c->part<eng::PhysicsBody>()->velocity().length(), 0.5f);
  }
  EXPECT_EQ(w.log().errorCount(), 0u);
}

// A thing let go off the edge of the field falls out of the world and is gone, not falling for ever.
TEST(Throwables, OneDroppedOffTheFieldIsGoneOnceItFallsOutOfTheWorld) {
  test::GameWorld w;
  w.open("FirstLocation");
  w.pressPlay();
  game::Spawner* supply = activeSupply(w.scene());
  ASSERT_NE(supply, nullptr);
  // Held by a Ref, not a plain pointer, because the object is destroyed during the test and the
  // Ref then tests false.
  const eng::Ref<eng::SceneObject> over(w.scene().instantiate(*supply->hangers[5], eng::Vec3{24, 4, 10}, eng::Quat::identity()));
  w.runUntil(w.runtime->clock().time() + 3);
  // It must still exist 3 s after the drop, or its height could not be read; the removal has to
  // come within the 3 s that follow.
  ASSERT_TRUE(over);
  EXPECT_LT(over->placement().position().y, -20.0f) << "it fell off the field";
  w.runUntil(w.runtime->clock().time() + 3);
  EXPECT_FALSE(over) << "it fell out of the world";
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST(Throwables, ABurstLeavesRemainsThatClearAway) {
  test::GameWorld w;
  w.open("FirstLocation");
  w.pressPlay();
  // The test makes no copy itself, so by 3.5 s of play the location must have produced one.
  w.runUntil(3.5);
  eng::SceneObject* thrown = nullptr;
  w.scene().forEachObject([&](eng::SceneObject& o) {
    if (game::isThrowableCopy(o.name())) thrown = &o;
  });
  ASSERT_NE(thrown, nullptr);
  // The remains' name is taken before Burst(), so that nothing has to be read from the thrown
  // object afterwards.
  const std::string kind = thrown->behaviour<game::Throwable>()->what->name();
  thrown->behaviour<game::Throwable>()->Burst();
  // The times are clock times, not durations: half a second after the burst one set of remains
  // lies there, and by 9 s, 5.5 s after it, DelayedRemoval must have cleared it away.
  w.runUntil(4);
  EXPECT_EQ(test::countNamed(w.scene(), kind + "(Clone)"), 1u);
  w.runUntil(9);
  EXPECT_EQ(test::countNamed(w.scene(), kind + "(Clone)"), 0u);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
