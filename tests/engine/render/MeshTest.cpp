// The built-in shapes: closed, wound outwards, sharing their vertices, with smoothed normals (in
// channel 3 and as the vertices' normals), the round ones at three levels of detail.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/render/Mesh.h"

namespace {
using namespace eng;

using Key = std::tuple<long, long, long>;
Key key(Vec3 p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

TEST(Mesh, BuiltInShapesHaveTheirSizes) {
  struct Case {
    const char* name;
    Vec3 size;
  };
  const Case cases[] = {{"box", {1, 1, 1}},      {"sphere", {1, 1, 1}}, {"capsule", {1, 2, 1}}, {"cylinder", {1, 2, 1}},
                        {"cone", {1, 1, 1}},     {"plane", {10, 0, 10}}, {"quad", {1, 1, 0}}};
  for (const Case& c : cases)
    for (int detail = 0; detail < builtInMeshDetails(c.name); ++detail) {
      Mesh m = makeBuiltInMesh(c.name, detail);
      ASSERT_GT(m.triangleCount(), 0u) << c.name;
      Bounds b = m.bounds();
      Vec3 size = b.max - b.min;
      // A coarser level's corners lie on the full shape, so it may be a little narrower.
      const float least = detail == 0 ? 0.98f : 0.85f;
      for (int axis = 0; axis < 3; ++axis) {
        const float want = axis == 0 ? c.size.x : axis == 1 ? c.size.y : c.size.z;
        const float got = axis == 0 ? size.x : axis == 1 ? size.y : size.z;
        EXPECT_LE(got, want + 0.02f) << c.name << " detail " << detail << " axis " << axis;
        EXPECT_GE(got, want * least - 0.02f) << c.name << " detail " << detail << " axis " << axis;
      }
      EXPECT_EQ(m.normals.size(), m.vertexCount()) << c.name;
      for (auto& ch : m.uv) EXPECT_EQ(ch.size(), m.vertexCount()) << c.name;
    }
  EXPECT_EQ(makeBuiltInMesh("teapot").triangleCount(), 0u);
}

TEST(Mesh, SolidShapesAreClosedAndWoundOutwards) {
  for (const char* name : {"box", "sphere", "capsule", "cylinder", "cone"})
    for (int detail = 0; detail < builtInMeshDetails(name); ++detail) {
    Mesh m = makeBuiltInMesh(name, detail);
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t t = 0; t < m.triangleCount(); ++t) {
      Vec3 p[3];
      for (int k = 0; k < 3; ++k) p[k] = m.positions[m.indices[t * 3 + k]];
      Vec3 face = cross(p[1] - p[0], p[2] - p[0]).normalized();
      Vec3 centre = (p[0] + p[1] + p[2]) / 3.0f;
      EXPECT_GT(dot(face, centre), 0) << name << " triangle " << t;
      // Each directed edge appears once, and its reverse belongs to a neighbour.
      for (int k = 0; k < 3; ++k) ++edges[{key(p[k]), key(p[(k + 1) % 3])}];
    }
    for (auto& [e, n] : edges) {
      EXPECT_EQ(n, 1) << name;
      EXPECT_EQ(edges.count({e.second, e.first}), 1u) << name << ": an open edge";
    }
  }
}

// Triangles share their corners: no two vertices have the same position and texture coordinate,
// and each vertex's normal is its smoothed normal. The round shapes lose triangles with each level.
TEST(Mesh, VerticesAreSharedAndDetailLevelsHaveFewerTriangles) {
  for (const char* name : {"box", "sphere", "capsule", "cylinder", "cone", "plane", "quad"}) {
    Mesh m = makeBuiltInMesh(name);
    std::map<std::pair<Key, Key>, int> seen;
    for (std::size_t i = 0; i < m.vertexCount(); ++i) {
      const int times = ++seen[{key(m.positions[i]), key(m.uv[0][i])}];
      EXPECT_EQ(times, 1) << name << " vertex " << i;
      EXPECT_NEAR(dot(m.normals[i], m.uv[Mesh::kSmoothNormalChannel][i]), 1, 1e-4f) << name;
    }
    EXPECT_LT(m.vertexCount(), 3 * m.triangleCount()) << name;
  }
  EXPECT_LT(makeBuiltInMesh("sphere").vertexCount(), 200u) << "a sphere of 320 faces on fewer than 200 corners";
  const int sphere[] = {320, 80, 20};
  for (int d = 0; d < 3; ++d) EXPECT_EQ(makeBuiltInMesh("sphere", d).triangleCount(), static_cast<std::size_t>(sphere[d]));
  for (const char* name : {"capsule", "cylinder", "cone"})
    for (int d = 1; d < 3; ++d) EXPECT_LT(makeBuiltInMesh(name, d).triangleCount(), makeBuiltInMesh(name, d - 1).triangleCount()) << name;
  EXPECT_EQ(builtInMeshDetails("box"), 1);
  EXPECT_EQ(makeBuiltInMesh("box", 2).triangleCount(), 12u) << "a shape of one level has it at every level";
}

TEST(Mesh, SmoothedNormalsAverageTheFacesMeetingAtACorner) {
  Mesh box = makeBuiltInMesh("box");
  const auto& smooth = box.uv[Mesh::kSmoothNormalChannel];
  for (std::size_t i = 0; i < box.vertexCount(); ++i) {
    Vec3 p = box.positions[i];
    Vec3 expected = Vec3{p.x > 0 ? 1.f : -1.f, p.y > 0 ? 1.f : -1.f, p.z > 0 ? 1.f : -1.f}.normalized();
    EXPECT_NEAR(dot(smooth[i], expected), 1, 1e-4f) << i;
  }
  // On a sphere they point away from the centre.
  Mesh sphere = makeBuiltInMesh("sphere");
  for (std::size_t i = 0; i < sphere.vertexCount(); ++i)
    EXPECT_GT(dot(sphere.uv[3][i], sphere.positions[i].normalized()), 0.99f);
}

TEST(Mesh, StoringSmoothedNormalsMarksTheMeshChanged) {
  Mesh m = makeBuiltInMesh("cone");
  m.uv[3].assign(m.vertexCount(), Vec3{});
  auto before = m.version();
  storeSmoothedNormals(m);
  EXPECT_GT(m.version(), before);
  EXPECT_NEAR(m.uv[3][0].length(), 1, 1e-4f);
}

}  // namespace
