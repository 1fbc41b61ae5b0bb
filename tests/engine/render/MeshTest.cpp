// The built-in shapes: closed, wound outwards, flat-shaded, with smoothed normals in channel 3.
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
  for (const Case& c : cases) {
    Mesh m = makeBuiltInMesh(c.name);
    ASSERT_GT(m.triangleCount(), 0u) << c.name;
    Bounds b = m.bounds();
    Vec3 size = b.max - b.min;
    EXPECT_NEAR(size.x, c.size.x, 0.02f) << c.name;
    EXPECT_NEAR(size.y, c.size.y, 0.02f) << c.name;
    EXPECT_NEAR(size.z, c.size.z, 0.02f) << c.name;
    for (auto& ch : m.uv) EXPECT_EQ(ch.size(), m.vertexCount()) << c.name;
  }
  EXPECT_EQ(makeBuiltInMesh("teapot").triangleCount(), 0u);
}

TEST(Mesh, SolidShapesAreClosedAndWoundOutwards) {
  for (const char* name : {"box", "sphere", "capsule", "cylinder", "cone"}) {
    Mesh m = makeBuiltInMesh(name);
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t t = 0; t < m.triangleCount(); ++t) {
      Vec3 p[3];
      for (int k = 0; k < 3; ++k) p[k] = m.positions[m.indices[t * 3 + k]];
      Vec3 face = cross(p[1] - p[0], p[2] - p[0]).normalized();
      Vec3 centre = (p[0] + p[1] + p[2]) / 3.0f;
      EXPECT_GT(dot(face, centre), 0) << name << " triangle " << t;
      // Flat shading: every vertex carries the face's normal.
      for (int k = 0; k < 3; ++k) EXPECT_GT(dot(m.normals[m.indices[t * 3 + k]], face), 0.999f) << name;
      // Each directed edge appears once, and its reverse belongs to a neighbour.
      for (int k = 0; k < 3; ++k) ++edges[{key(p[k]), key(p[(k + 1) % 3])}];
    }
    for (auto& [e, n] : edges) {
      EXPECT_EQ(n, 1) << name;
      EXPECT_EQ(edges.count({e.second, e.first}), 1u) << name << ": an open edge";
    }
  }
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
