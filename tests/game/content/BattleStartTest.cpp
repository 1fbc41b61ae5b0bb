// Every battle waits behind its start panel; after PLAY the camera flies in from its wide view
// and has settled before the first walker sets off.
#include <gtest/gtest.h>

#include "engine/anim/AnimController.h"
#include "engine/core/Scene.h"
#include "game/defence/Zombie.h"
#include "support/GameWorld.h"

namespace {

// Leaves each battle behind its panel, then presses PLAY and steps it frame by frame, noting the
// clock at the first frame where the camera's clip has run for kFlyIn. Stepping ends with the
// first walker, and the two times are compared. kFlyIn must follow the clip's length: too short a
// value would count a camera still in flight as settled.
constexpr float kFlyIn = 1.6f;  // the length of the camera's clip "fly" (prefabs/battleRig.json)

struct Location {
  const char* scene;
  float wave;
};
void PrintTo(const Location& l, std::ostream* os) { *os << l.scene; }

class BattleStart : public ::testing::TestWithParam<Location> {};

// A walker counts only while its object is active in the hierarchy, so zombies under an inactive
// wave group are passed over.
bool anyWalking(const eng::Scene& scene) {
  bool walking = false;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (auto* z = o.behaviour<game::Zombie>(); z && o.activeInHierarchy() && z->letsGo() == 1) walking = true;
  });
  return walking;
}

TEST_P(BattleStart, TheCameraHasFlownInBeforeTheFirstWalkerSetsOff) {
  test::GameWorld w;
  w.prefs->setFloat("wave", GetParam().wave);
  for (const char* seen : {"CreepNum", "BigZombieNum", "BrainPitcherZombieNum"}) w.prefs->setFloat(seen, 1);
  w.open(GetParam().scene);
  w.run(20);
  EXPECT_FALSE(anyWalking(w.scene())) << "behind the start panel";
  auto& camera = *w.object("Rig/Camera").part<eng::AnimController>();
  EXPECT_EQ(camera.state(), "Wide");
  w.pressPlay();
  const double play = w.runtime->clock().time();
  double settled = -1;
  // At most 2400 frames, so a battle where nobody sets off ends in the assertion below instead of
  // looping for ever.
  for (int guard = 0; guard < 60 * 40 && !anyWalking(w.scene()); ++guard) {
    w.frame();
    // Noted once, since settled is negative only until then. A walker starting in this same frame
    // leaves both times equal, which the strict comparison below rejects.
    if (settled < 0 && camera.state() == "Fly" && camera.stateTime() >= kFlyIn) settled = w.runtime->clock().time();
  }
  ASSERT_TRUE(anyWalking(w.scene())) << "no walker set off";
  ASSERT_GT(settled, play) << "the camera never finished its fly-in";
  EXPECT_LT(settled, w.runtime->clock().time()) << "a walker set off while the camera was still flying";
}

INSTANTIATE_TEST_SUITE_P(Locations, BattleStart,
                         ::testing::Values(Location{"FirstLocation", 0}, Location{"SecondLocation", 8},
                                           Location{"cityDay", 12}, Location{"cityNight", 16},
                                           Location{"GraveDay", 20}, Location{"GraveNight", 24}),
                         [](const ::testing::TestParamInfo<Location>& p) { return std::string(p.param.scene); });

}  // namespace
