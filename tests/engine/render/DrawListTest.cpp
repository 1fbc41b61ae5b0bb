// What a camera draws: batches per mesh and material, culling by layer and view volume, extra
// materials drawing the mesh again, outline passes after everything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderParts.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace {
using namespace eng;

struct DrawListFixture : ::testing::Test {
  test::TestWorld world;
  DrawListBuilder builder;
  DrawList list;
  ViewCamera* camera = nullptr;

  void load(const std::string& objects) {
    world.loadText(R"({"objects": [
      {"name": "Cam", "position": [0, 0, -10], "parts": [{"type": "ViewCamera", "fov": 60}]})" +
                   objects + "]}");
    camera = world.object("Cam").part<ViewCamera>();
  }
  void build(std::string_view replacement = {}) {
    builder.build(world.scene(), *world.scene().system<RenderSystem>(), camera->lens(), camera->cullingMask,
                  replacement, list);
  }
  std::size_t instances() const {
    std::size_t n = 0;
    for (auto& b : list.batches) n += b.instances.size();
    return n;
  }
};

TEST_F(DrawListFixture, ObjectsShareBatchesByMeshAndMaterial) {
  load(R"(,
    {"name": "A", "parts": [{"type": "MeshRenderer", "mesh": "box", "color": "#ff0000"}]},
    {"name": "B", "position": [1, 0, 0], "parts": [{"type": "MeshRenderer", "mesh": "box"}]},
    {"name": "C", "position": [0, 1, 0], "parts": [{"type": "MeshRenderer", "mesh": "sphere"}]},
    {"name": "P", "position": [0, -1, 0], "children": [
      {"name": "Child", "position": [0, 0, 1], "parts": [{"type": "MeshRenderer", "mesh": "sphere"}]}]},
    {"name": "D", "position": [0, 2, 0], "parts": [{"type": "MeshRenderer", "mesh": "box",
                                                    "materials": [{"shader": "Unlit"}]}]})");
  build();
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_EQ(instances(), 5u);
  EXPECT_EQ(list.objectsDrawn, 5u);
  // The tint travels with the instance; the child carries its parent's placement.
  for (auto& b : list.batches)
    for (auto& i : b.instances) {
      if (i.model[12] == 0 && i.model[13] == 0 && i.model[14] == 0) {
        EXPECT_EQ(i.tint, (ColorRGBA{1, 0, 0, 1}));
      }
      if (b.mesh->name == "sphere" && i.model[13] == -1) {
        EXPECT_EQ(i.model[14], 1);
      }
    }
}

// Opaque things nearest first, batches and the instances in each, so the pixels of what stands
// behind are not shaded first: a wide ground reaching far comes after what stands on it though
// its centre is near. See-through things keep their place after every opaque one.
TEST_F(DrawListFixture, OpaqueThingsComeNearestFirst) {
  load(R"(,
    {"name": "Ground", "position": [0, -1, 0], "scale": [40, 0.1, 40], "parts": [{"type": "MeshRenderer", "mesh": "box",
                                                                                "materials": [{"shader": "Lit"}]}]},
    {"name": "FarBall", "position": [0, 0, 20], "parts": [{"type": "MeshRenderer", "mesh": "sphere"}]},
    {"name": "FarBox", "position": [1, 0, 12], "parts": [{"type": "MeshRenderer", "mesh": "box"}]},
    {"name": "NearBox", "position": [-1, 0, 2], "parts": [{"type": "MeshRenderer", "mesh": "box"}]},
    {"name": "MidBall", "position": [0, 1, 6], "parts": [{"type": "MeshRenderer", "mesh": "sphere"}]},
    {"name": "Glass", "position": [0, 0, -5], "parts": [{"type": "MeshRenderer", "mesh": "box",
                                                          "materials": [{"shader": "Transparent"}]}]})");
  build();
  std::vector<std::pair<std::string, float>> drawn;  // mesh, z of each instance in drawing order
  for (auto& b : list.batches)
    for (auto& i : b.instances) drawn.emplace_back(b.shader == "Transparent" ? "glass" : b.mesh->name, i.model[14]);
  using D = std::vector<std::pair<std::string, float>>;
  EXPECT_EQ(drawn, (D{{"box", 2}, {"box", 12}, {"sphere", 6}, {"sphere", 20}, {"box", 0}, {"glass", -5}}));
}

TEST_F(DrawListFixture, CullingMaskAndViewVolumeLeaveObjectsOut) {
  load(R"(,
    {"name": "Seen", "parts": [{"type": "MeshRenderer"}]},
    {"name": "Water", "layer": "Water", "parts": [{"type": "MeshRenderer"}]},
    {"name": "Behind", "position": [0, 0, -20], "parts": [{"type": "MeshRenderer"}]},
    {"name": "Far left", "position": [-50, 0, 0], "parts": [{"type": "MeshRenderer"}]},
    {"name": "Hidden", "active": false, "parts": [{"type": "MeshRenderer"}]},
    {"name": "Invisible", "parts": [{"type": "MeshRenderer", "visible": false}]})");
  camera->cullingMask = ~(1u << 4);
  build();
  EXPECT_EQ(instances(), 1u);
  EXPECT_EQ(list.objectsCulled, 2u);
  camera->cullingMask = ~0u;
  build();
  EXPECT_EQ(instances(), 2u);
}

TEST_F(DrawListFixture, ExtraMaterialsDrawAgainAndOutlinesComeLast) {
  load(R"(,
    {"name": "Outlined", "parts": [{"type": "MeshRenderer", "mesh": "sphere", "color": "#00ff00",
      "materials": [{"shader": "Lit"}, {"shader": "OutlineMask"}, {"shader": "OutlineFill"}]}]},
    {"name": "Glass", "position": [1, 0, 0], "parts": [{"type": "MeshRenderer",
      "materials": [{"shader": "Transparent"}]}]},
    {"name": "Plain", "position": [-1, 0, 0], "parts": [{"type": "MeshRenderer"}]})");
  build();
  ASSERT_EQ(list.batches.size(), 5u);
  std::vector<std::string> order;
  for (auto& b : list.batches) order.push_back(b.shader);
  EXPECT_EQ(order, (std::vector<std::string>{"Lit", "Lit", "Transparent", "OutlineMask", "OutlineFill"}));
  // Only the object's look takes its tint.
  EXPECT_EQ(list.batches[3].instances[0].tint, ColorRGBA::white());
  // A replacement shader draws each object once, with its look's material.
  build("Silhouette");
  EXPECT_EQ(instances(), 3u);
  for (auto& b : list.batches) EXPECT_EQ(b.shader, "Silhouette");
}

TEST_F(DrawListFixture, BatchesFollowChangesFromFrameToFrame) {
  load(R"(,
    {"name": "A", "parts": [{"type": "MeshRenderer", "mesh": "box"}]},
    {"name": "B", "parts": [{"type": "MeshRenderer", "mesh": "cone"}]})");
  build();
  EXPECT_EQ(list.batches.size(), 2u);
  world.object("A").setActive(false);
  build();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].mesh->name, "cone");
  world.object("A").setActive(true);
  world.object("B").part<MeshRenderer>()->mesh = "box";
  build();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].instances.size(), 2u);
}

// A SeeThrough draws the renderers of its object and its children twice more, after everything
// else: a mask and a fill tinted by its colour, all such renderers of a mesh in one batch each;
// the nearest SeeThrough up the hierarchy gives the colour, and a replacement pass leaves them out.
TEST_F(DrawListFixture, SeeThroughRenderersDrawAMaskAndAFillInItsColourLast) {
  load(R"(,
    {"name": "Walker", "parts": [{"type": "SeeThrough", "color": "#00ff0080"}], "children": [
      {"name": "Body", "parts": [{"type": "MeshRenderer", "mesh": "capsule"}]},
      {"name": "Head", "position": [0, 1, 0], "parts": [{"type": "SeeThrough", "color": "#ff000080"}, {"type": "MeshRenderer", "mesh": "sphere"}]}]},
    {"name": "Other", "position": [2, 0, 0], "parts": [{"type": "SeeThrough"}, {"type": "MeshRenderer", "mesh": "capsule"}]},
    {"name": "Wall", "position": [0, 0, -2], "parts": [{"type": "MeshRenderer", "mesh": "box"}]})");
  build();
  std::map<std::pair<int, std::string>, std::vector<ColorRGBA>> passes;
  for (auto& b : list.batches)
    for (auto& i : b.instances) passes[std::make_pair(b.queue, b.mesh->name)].push_back(i.tint);
  auto pass = [&](int queue, const char* mesh) { return passes[std::make_pair(queue, std::string(mesh))]; };
  EXPECT_EQ(pass(kQueueSeeThroughMask, "capsule").size(), 2u) << "one batch for both capsules";
  EXPECT_EQ(pass(kQueueSeeThroughFill, "capsule").size(), 2u);
  EXPECT_EQ(pass(kQueueSeeThroughFill, "sphere"), (std::vector<ColorRGBA>{{1, 0, 0, 128 / 255.0f}})) << "its own";
  EXPECT_TRUE(pass(kQueueSeeThroughMask, "box").empty()) << "the wall is no SeeThrough's";
  EXPECT_EQ(list.batches.back().queue, kQueueSeeThroughFill) << "drawn last";
  const auto capsules = pass(kQueueSeeThroughFill, "capsule");
  for (const ColorRGBA& tint : {ColorRGBA{0, 1, 0, 128 / 255.0f}, ColorRGBA{0, 0, 0, 0.5f}})
    EXPECT_NE(std::find(capsules.begin(), capsules.end(), tint), capsules.end()) << "each in its SeeThrough's colour";

  build("Silhouette");
  for (auto& b : list.batches) EXPECT_LT(b.queue, kQueueSeeThroughMask) << "no see-through in a replacement pass";
}

}  // namespace

// What shows small is drawn with fewer triangles: a sphere near the camera with the full shape,
// farther off with the middle level, far away with the coarsest; an object's extra materials
// draw the same level as its look; a box has one level at any distance. The size is measured in
// pixels of the viewport (1920 high here): about the bounding sphere's diameter.
TEST_F(DrawListFixture, RoundShapesThatShowSmallAreDrawnWithFewerTriangles) {
  load(R"(,
    {"name": "Near", "position": [0, 0, 0], "parts": [{"type": "MeshRenderer", "mesh": "sphere"}]},
    {"name": "Middle", "position": [0, 0, 60], "parts": [{"type": "MeshRenderer", "mesh": "sphere",
       "materials": [{"shader": "Lit"}, {"shader": "OutlineMask"}]}]},
    {"name": "Far", "position": [0, 0, 190], "parts": [{"type": "MeshRenderer", "mesh": "sphere"}]},
    {"name": "FarBox", "position": [3, 0, 190], "parts": [{"type": "MeshRenderer", "mesh": "box"}]})");
  const CameraLens lens = camera->lens();
  const float radius = std::sqrt(3.0f) / 2;  // of the unit shapes' bounds
  EXPECT_GE(projectedSize(lens, {0, 0, 0}, radius), kFullDetailPixels);
  EXPECT_LT(projectedSize(lens, {0, 0, 60}, radius), kFullDetailPixels);
  EXPECT_GE(projectedSize(lens, {0, 0, 60}, radius), kHalfDetailPixels);
  EXPECT_LT(projectedSize(lens, {0, 0, 190}, radius), kHalfDetailPixels);
  EXPECT_TRUE(std::isinf(projectedSize(lens, {0, 0, -9.5f}, radius))) << "around the camera";
  EXPECT_EQ(detailFor(100), 0);
  EXPECT_EQ(detailFor(20), 1);
  EXPECT_EQ(detailFor(3), 2);

  build();
  std::map<std::size_t, std::size_t> spheresByTriangles;  // triangles -> instances
  std::size_t middleMeshes = 0;
  const Mesh* middleMesh = nullptr;
  for (auto& b : list.batches) {
    if (b.mesh->name == "sphere") spheresByTriangles[b.mesh->triangleCount()] += b.instances.size();
    if (b.mesh->name == "box") {
      EXPECT_EQ(b.mesh->triangleCount(), 12u);
    }
    for (auto& i : b.instances)
      if (i.model[14] == 60) {
        if (b.mesh.get() != middleMesh) ++middleMeshes;
        middleMesh = b.mesh.get();
      }
  }
  EXPECT_EQ(spheresByTriangles, (std::map<std::size_t, std::size_t>{{20, 1}, {80, 2}, {320, 1}}));
  EXPECT_EQ(middleMeshes, 1u) << "the look and the outline mask draw the same level";

  // An orthographic camera measures by its half height.
  camera->orthographic = true;
  camera->orthographicSize = 200;
  EXPECT_LT(projectedSize(camera->lens(), {0, 0, 0}, radius), kHalfDetailPixels);
}
