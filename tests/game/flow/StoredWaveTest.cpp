// A stored wave out of the game's range means the nearest wave it plays, and a damaged save
// still opens a location that plays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "game/state/StoredWave.h"
#include "support/GameWorld.h"

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(StoredWave, OutOfRangeValuesMeanTheNearestWaveThatPlays) {
  struct Case {
    float stored, meant;
  } cases[] = {
      {-1, 0},      {-kInf, 0},  {-0.0f, 0}, {0, 0},    {0.5f, 0},   {0.99f, 0},  {1, 1},   {7.9f, 7},
      {23.5f, 23},  {27, 27},    {27.9f, 27}, {28, 28},  {28.5f, 28}, {1e30f, 28}, {kInf, 28},
      {std::numeric_limits<float>::quiet_NaN(), 0},      {std::numeric_limits<float>::denorm_min(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(game::meaningOfStoredWave(c.stored), c.meant);
    eng::PrefStore prefs({});
    prefs.setFloat("wave", c.stored);
    EXPECT_EQ(game::storedWave(prefs), c.meant);
    EXPECT_EQ(prefs.getFloat("wave"), c.meant);  // stored in its place
  }
  eng::PrefStore empty({});
  EXPECT_EQ(game::storedWave(empty), 0);
  EXPECT_FALSE(empty.has("wave"));  // nothing stored stays nothing
}

TEST(StoredWave, ADamagedSaveStillStartsAWaveThatPlays) {
  struct Case {
    float stored;
    const char* scene;
    const char* shown;
  } cases[] = {
      {-1, "FirstLocation", "Level #1"},
      {0.5f, "FirstLocation", "Level #1"},
      {-kInf, "FirstLocation", "Level #1"},
      {7.6f, "FirstLocation", "Level #7"},
      {kInf, "menu", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    test::GameWorld w;
    w.prefs->setFloat("wave", c.stored);
    w.open("Loading");
    w.run(2);
    ASSERT_EQ(w.scene().name(), c.scene);
    if (!c.shown) continue;
    EXPECT_EQ(w.object("HUD/LevelText").part<eng::TextLabel>()->text, c.shown);
    w.runUntil(4);
    EXPECT_GT(w.prefs->getFloat("ZombieAlive"), 0);  // a wave is on its way
    EXPECT_EQ(w.log().errorCount(), 0u);
  }
}

}  // namespace
