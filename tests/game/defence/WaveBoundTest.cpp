// Objects bound to their wave (DestroyWithNewWave): one that began in a wave vanishes, replaced
// once by its `what`, on the tick after that wave is cleared; a special wave's release, which
// stores the same wave again, leaves it be.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/Census.h"
#include "support/DirectorScene.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;
constexpr double kDt = 0.05;

// The director's scene with a wave-bound object at (2, 0, 3) and its vanishing effect.
std::string withBoundObject(const eng::Registry& r, const std::string& director) {
  json scene = json::parse(test::directorScene(r, director));
  scene["objects"].push_back({{"name", "Puff"}, {"active", false}});
  scene["objects"].push_back({{"name", "Barrier"},
                              {"position", {2, 0, 3}},
                              {"behaviours", {{{"class", "DestroyWithNewWave"}, {"what", "Puff"}}}}});
  return scene.dump();
}

class WaveBound : public ::testing::Test {
 protected:
  test::GameWorld w;
  void enter(const std::string& director, float wave) {
    w.prefs->setFloat("wave", wave);
    w.loadText(withBoundObject(w.registry, director));
    w.frame(kDt);
  }
  std::size_t barriers() const { return test::countNamed(w.scene(), "Barrier"); }
  std::size_t puffs() const { return test::countNamed(w.scene(), "Puff(Clone)"); }
};

TEST_F(WaveBound, VanishesTheTickAfterItsWaveIsClearedNotWhenTheNextIsReleased) {
  enter("waveScript", 5);
  w.runUntil(4, kDt);
  ASSERT_TRUE(w.object("wave5").activeSelf());
  EXPECT_EQ(barriers(), 1u);
  w.prefs->setFloat("ZombieAlive", 0);  // the last zombie of wave 5 died
  w.frames(2, kDt);
  EXPECT_EQ(w.prefs->getFloat("wave"), 6);
  EXPECT_EQ(barriers(), 0u);
  ASSERT_EQ(puffs(), 1u);
  EXPECT_EQ(test::named(w.scene(), "Puff(Clone)")[0]->placement().position(), (eng::Vec3{2, 0, 3}));
  w.runUntil(w.runtime->clock().time() + 7.5, kDt);
  EXPECT_TRUE(w.object("wave6").activeSelf());
  EXPECT_EQ(puffs(), 1u) << "replaced once";
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST_F(WaveBound, OutlivesTheReleaseOfASpecialWaveItBeganBefore) {
  w.prefs->setFloat("BigZombieNum", 1);
  enter("cityDayScript", 13);  // announced: w8 after 3 s, realW13 3 s after that
  w.runUntil(6.5, kDt);
  ASSERT_TRUE(w.object("wave13").activeSelf());
  EXPECT_EQ(w.prefs->getFloat("wave"), 13);
  EXPECT_EQ(barriers(), 1u);
  EXPECT_EQ(puffs(), 0u);
}

}  // namespace
