// The run's navigation meshes: a mesh is built once for one input and found again for the same
// colliders and settings, byte for byte what a build makes; any other input builds its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavSystem.h"
#include "engine/runtime/Runtime.h"
#include "support/TestWorld.h"

namespace {
using eng::NavInput;
using eng::NavMeshCache;
using eng::NavSettings;

// A 20 m square of ground with a 2 m square block standing at x = `blockX`.
NavInput field(float blockX, float groundY = 0) {
  NavInput in;
  // Corners 0 to 3 with x changing first: (-10, -10), (10, -10), (-10, 10), (10, 10) in x and z.
  // Both triangles below are wound so that the cross product of their edges points up.
  in.vertices = {-10, groundY, -10, 10, groundY, -10, -10, groundY, 10, 10, groundY, 10};
  in.triangles = {0, 2, 3, 0, 3, 1};
  // One flag for each triangle, not for each vertex; it must grow in step with the triangles.
  in.walkable = {1, 1};
  // The block's corners come after the four of the ground, so its face indices are shifted by 4.
  const int base = 4;
  // The bits of i pick the corner: bit 0 for x, bit 1 for y, bit 2 for z. With blockX 3, i = 5
  // gives {4, 0, 1}.
  for (int i = 0; i < 8; ++i)
    in.vertices.insert(in.vertices.end(), {blockX + (i & 1 ? 1.0f : -1.0f), i & 2 ? 2.0f : 0.0f, i & 4 ? 1.0f : -1.0f});
  // Each row goes round its face in order, which lets the loop split it along the diagonal from
  // its first corner: {0, 1, 3, 2} becomes the triangles 4, 5, 7 and 4, 7, 6.
  static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  for (auto& f : kFaces) {
    in.triangles.insert(in.triangles.end(), {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
    in.walkable.insert(in.walkable.end(), {0, 0});
  }
  return in;
}

// Copies the mesh out so that it can be compared by content. A failed build gives an empty vector.
std::vector<unsigned char> bytes(const eng::NavMeshData& d) {
  return d.data ? std::vector<unsigned char>(d.data, d.data + d.size) : std::vector<unsigned char>{};
}

// What a build of its own makes of this input.
std::vector<unsigned char> built(const NavInput& in, const NavSettings& s, std::string& whyNot) {
  return bytes(eng::buildNavMesh(in, s, whyNot));
}

TEST(NavMeshCache, TheSameInputIsBuiltOnceAndFoundAsTheBuildMakesIt) {
  NavMeshCache cache;
  std::string why1, why2, whyBuilt;
  const auto first = bytes(cache.meshFor(field(3), {}, why1));
  // The input is made anew, so it can only be found by its content.
  const auto again = bytes(cache.meshFor(field(3), {}, why2));
  EXPECT_EQ(cache.builds(), 1u);
  // Two failed builds would compare equal as well, so the mesh must first be shown to exist.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(again, first);
  EXPECT_EQ(again, built(field(3), {}, whyBuilt));
  EXPECT_TRUE(why2.empty());
}

TEST(NavMeshCache, AnyOtherColliderOrSettingBuildsItsOwnMesh) {
  NavSettings coarse;
  coarse.cellSize = 0.5f;
  NavSettings wide;
  wide.agentRadius = 1.0f;
  NavInput noGround = field(3);
  noGround.walkable = std::vector<unsigned char>(noGround.walkable.size(), 0);
  NavInput negativeZero = field(3);
  // The two zeros are equal as floats, yet a second build is expected below: inputs are told apart
  // by their bits.
  negativeZero.vertices[1] = -0.0f;  // the same place, other bits
  struct Case {
    const char* what;
    NavInput input;
    NavSettings settings;
  } cases[] = {
      {"the block moved", field(-3), {}},
      {"the ground lower", field(3, -0.5f), {}},
      {"a coarser grid", field(3), coarse},
      {"a wider walker", field(3), wide},
      {"no ground", noGround, {}},
      {"-0 for 0", negativeZero, {}},
  };
  // Each case has its own cache, so a count of 2 is the mesh of field(3) and the one for the case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavMeshCache cache;
    std::string why;
    const auto before = bytes(cache.meshFor(field(3), {}, why));
    std::string whyCached, whyBuilt;
    const auto mesh = bytes(cache.meshFor(c.input, c.settings, whyCached));
    EXPECT_EQ(cache.builds(), 2u);
    EXPECT_EQ(mesh, built(c.input, c.settings, whyBuilt));
    // Without ground both meshes are empty, and the reason is what is left to compare.
    EXPECT_EQ(whyCached, whyBuilt);
  }
}

TEST(NavMeshCache, AFailedBuildIsFoundWithItsReason) {
  NavMeshCache cache;
  NavInput noGround = field(3);
  noGround.walkable = std::vector<unsigned char>(noGround.walkable.size(), 0);
  std::string why1, why2;
  EXPECT_EQ(cache.meshFor(noGround, {}, why1).data, nullptr);
  // A failure is kept like a mesh: the second call gets the reason without another build.
  EXPECT_EQ(cache.meshFor(noGround, {}, why2).data, nullptr);
  EXPECT_EQ(cache.builds(), 1u);
  EXPECT_EQ(why2, "no walkable collider");
  EXPECT_EQ(why2, why1);
}

TEST(NavMeshCache, TheMeshUsedLongestAgoGoesFirst) {
  NavMeshCache cache;
  std::string why;
  // Fills the cache exactly, with blocks from x = -4 upwards. The steps below need field(-3) to be
  // among them and field(5) not, which holds for limits from 2 to 9.
  for (std::size_t i = 0; i < NavMeshCache::kMaxMeshes; ++i) cache.meshFor(field(static_cast<float>(i) - 4), {}, why);
  cache.meshFor(field(-4), {}, why);  // the first, used again: now the newest
  cache.meshFor(field(5), {}, why);   // one past the limit: the second goes
  EXPECT_EQ(cache.builds(), NavMeshCache::kMaxMeshes + 1);
  cache.meshFor(field(-4), {}, why);
  EXPECT_EQ(cache.builds(), NavMeshCache::kMaxMeshes + 1);
  // This one had become the oldest and was dropped for field(5), so it is built again.
  cache.meshFor(field(-3), {}, why);
  EXPECT_EQ(cache.builds(), NavMeshCache::kMaxMeshes + 2);
}

// A field with a wall and a post: `postX` moves the post; `extra` adds objects without colliders.
std::string scene(int postX, const std::string& extra = "") {
  return R"({"objects":[
    {"name":"ground","parts":[{"type":"PlaneCollider","size":[30,30],"walkable":true}]},
    {"name":"wall","position":[0,1,0],"parts":[{"type":"BoxCollider","size":[12,2,1]}]},
    {"name":"post","position":[)" +
         std::to_string(postX) + R"(,1,6],"parts":[{"type":"BoxCollider","size":[1,2,1]}]})" + extra + "]}";
}

TEST(NavMeshCache, AScenePlacedAsOneBeforeWalksTheMeshOfTheFirstAndAMovedColliderGetsItsOwn) {
  test::TestWorld w;
  // The cache belongs to the runtime, so the reference stays good while pathIn loads one scene
  // after another, and the count runs on.
  const auto& cache = w.runtime->shared<NavMeshCache>();
  const auto pathIn = [&](const std::string& text) {
    w.loadText(text);
    return w.scene().system<eng::NavSystem>()->findPath({-8, 0, -5}, {8, 0, 8});
  };
  const auto first = pathIn(scene(4));
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(cache.builds(), 1u);
  // The lamp has no collider, so the input of the mesh is unchanged although the scene has one
  // more object.
  const auto same = pathIn(scene(4, R"(,{"name":"lamp","position":[2,3,2]})"));
  EXPECT_EQ(cache.builds(), 1u);
  ASSERT_EQ(same.size(), first.size());
  // Exact equality can be asked for because both paths are searched on the same mesh.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(same[i], first[i]);
  pathIn(scene(-4));
  EXPECT_EQ(cache.builds(), 2u);

  test::TestWorld fresh;  // another run starts with no meshes
  fresh.loadText(scene(4));
  EXPECT_EQ(fresh.runtime->shared<NavMeshCache>().builds(), 1u);
}

}  // namespace
