// The skeleton house's course in the real scene: from the start of every stage the way to the
// goal over the navigation mesh passes the markers still ahead, in order; every stage's start
// and target lie on the way; the skeleton's lair is joined to the house.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "game/house/HouseNames.h"
#include "game/house/SkeletonSpawn.h"
#include "game/house/Stages.h"
#include "support/GameWorld.h"

namespace {
using game::house::kStages;

// How close a way of corners comes to a point on the ground, and where along it (metres).
struct Nearest {
  // Starts at the largest float so that the first stretch measured replaces it; a way of fewer
  // than two corners leaves it there, and every upper bound on the distance then fails.
  float distance = std::numeric_limits<float>::max();
  float along = 0;
};
// Drops the point onto each stretch in turn and keeps the closest. For the way (0,0), (4,0), (4,3)
// in x and z and the point (5,2), the first stretch gives distance 2.24 at 4 m along, the second
// gives 1 at 4 + 2 = 6 m, so the result is {1, 6}.
Nearest nearestOnWay(const std::vector<eng::Vec3>& way, eng::Vec3 p) {
  Nearest best;
  float walked = 0;
  for (std::size_t i = 1; i < way.size(); ++i) {
    // Heights are flattened to 0, so a marker hanging above the floor is measured by its place on
    // the ground alone.
    const eng::Vec3 a{way[i - 1].x, 0, way[i - 1].z}, b{way[i].x, 0, way[i].z}, q{p.x, 0, p.z};
    const eng::Vec3 ab = b - a;
    const float len = ab.length();
    // Two equal corners in a row give a length of 0; without the guard the division would yield
    // NaN.
    const float t = len > 0 ? std::clamp(eng::dot(q - a, ab) / (len * len), 0.0f, 1.0f) : 0;
    const float d = eng::distance(a + ab * t, q);
    // Strictly less: where two stretches are equally near, the earlier one keeps its place along
    // the way.
    if (d < best.distance) best = {d, walked + t * len};
    walked += len;
  }
  return best;
}

class HouseCourse : public ::testing::Test {
 protected:
  static test::GameWorld& world() {
    static test::GameWorld w;
    // A function's static is initialised once, so the scene is opened on the first call and shared
    // by the tests, which must therefore leave it unchanged.
    static bool opened = (w.open("SampleScene"), true);
    static_cast<void>(opened);
    return w;
  }
  eng::NavSystem& nav() { return *world().scene().system<eng::NavSystem>(); }
  eng::Vec3 at(const std::string& path) { return world().object(path).placement().position(); }
  // Both ends are lowered by 1 m, as stage starts stand that far above the mesh.
  std::vector<eng::Vec3> way(eng::Vec3 from) { return nav().findPath(from - eng::Vec3{0, 1, 0}, at("Goal") - eng::Vec3{0, 1, 0}); }
};

TEST_F(HouseCourse, FromEveryStageTheWayToTheGoalPassesTheMarkersAheadInOrder) {
  ASSERT_TRUE(nav().hasMesh());
  for (std::size_t stage = 0; stage < kStages.size(); ++stage) {
    const auto path = way(kStages[stage].start);
    ASSERT_GE(path.size(), 2u) << kStages[stage].title;
    EXPECT_LT(eng::distance(path.back(), at("Goal") - eng::Vec3{0, 1, 0}), 0.5f) << kStages[stage].title << " does not reach the goal";
    // Below any length along, so a marker right at the start, at 0, still counts as in order.
    float last = -1;
    // Markers numbered below the stage are already behind: stage 2 begins with checkers[2].
    for (std::size_t m = stage; m < game::house::checkers.size(); ++m) {
      const std::string name(game::house::checkers[m]);
      const Nearest n = nearestOnWay(path, at(name));
      EXPECT_LT(n.distance, 1.5f) << kStages[stage].title << ": the way misses " << name;
      EXPECT_GT(n.along, last) << kStages[stage].title << ": " << name << " comes out of order";
      last = n.along;
    }
    const Nearest conf = nearestOnWay(path, at("conf"));
    EXPECT_LT(conf.distance, 1.0f) << kStages[stage].title;
  }
}

TEST_F(HouseCourse, EveryStagesStartAndTargetLieOnTheWay) {
  for (std::size_t stage = 0; stage < kStages.size(); ++stage) {
    const auto path = way(kStages[stage].start);
    EXPECT_LT(nearestOnWay(path, kStages[stage].start).distance, 1.0f) << kStages[stage].title;
    EXPECT_LT(nearestOnWay(path, kStages[stage].target).distance, 1.5f) << kStages[stage].title;
    // The measure above ignores height, so this one catches a start too high or too low over the
    // mesh.
    auto onMesh = nav().nearestPoint(kStages[stage].start - eng::Vec3{0, 1, 0});
    ASSERT_TRUE(onMesh) << kStages[stage].title;
    EXPECT_LT(eng::distance(*onMesh, kStages[stage].start - eng::Vec3{0, 1, 0}), 0.3f) << kStages[stage].title;
  }
}

TEST_F(HouseCourse, TheSkeletonsLairIsJoinedToTheHouse) {
  using S = game::SkeletonSpawn;
  // Two opposite corners of the spawn rectangle stand for the lair.
  for (eng::Vec3 corner : {eng::Vec3{S::kMinX, 0, S::kMinZ}, eng::Vec3{S::kMaxX, 0, S::kMaxZ}}) {
    const auto path = nav().findPath(corner, kStages[0].target - eng::Vec3{0, 1, 0});
    ASSERT_GE(path.size(), 2u);
    EXPECT_LT(eng::distance(path.back(), kStages[0].target - eng::Vec3{0, 1, 0}), 0.5f);
  }
}

}  // namespace
