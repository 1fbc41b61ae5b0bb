// Materials by resource path, their instances, and the render parts of scene files.
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderParts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ViewCamera.h"
#include "support/TestWorld.h"

namespace {
using namespace eng;

// Checks that materials are found by resource path and shared within a scene, that an instance can
// be changed alone, and that scene JSON fills in renderers, lines, cameras and render settings.
// Google Test builds a new fixture for each test, so no scene or material carries over between
// them. A test first makes or loads a scene in its world, then reads the outcome through the
// scene's RenderSystem or the parts of a named object. Bad scene data is expected to surface as
// ContentError.
struct MaterialFixture : ::testing::Test {
  test::TestWorld world;
  // The system is looked up in the current scene at each call, so a scene has to be made or loaded
  // before this is used.
  RenderSystem& render() { return *world.scene().system<RenderSystem>(); }
};

TEST_F(MaterialFixture, AResourceLoadsOncePerSceneWithItsProperties) {
  world.emptyScene();
  auto m = render().material("Materials/TestGlow");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->name(), "TestGlow");
  EXPECT_EQ(m->shader(), "Lit");
  // The comparison is exact, so the expected green is written as the same division by 255 (about
  // 0.502) and not as a rounded decimal.
  EXPECT_EQ(m->color("_Color"), (ColorRGBA{1, 128 / 255.0f, 0, 1}));
  EXPECT_EQ(m->getFloat("_Glow"), 2.5f);
  ASSERT_TRUE(m->texture("_MainTex"));
  EXPECT_EQ(m->texture("_MainTex")->name, "Minimap");
  // This compares pointers: the second request must return the very same object, not an equal
  // copy.
  EXPECT_EQ(render().material("Materials/TestGlow"), m);
  EXPECT_EQ(render().material("Materials/NoSuch"), nullptr);
  // Only the catalogue's index finds resources: no file paths.
  EXPECT_EQ(render().material("materials/../materials/TestGlow"), nullptr);
  EXPECT_THROW(render().material("Materials/TestBadShader"), ContentError);
}

TEST_F(MaterialFixture, AnInstanceIsACopyOfItsOwn) {
  world.emptyScene();
  auto shared = render().material("Materials/TestGlow");
  auto inst = shared->instance();
  EXPECT_EQ(inst->name(), "TestGlow (Instance)");
  inst->setFloat("_ZTest", 4);
  inst->setColor("_Color", ColorRGBA::black());
  // The instance gained a property that the shared material never had, so the two cannot be using
  // one property table.
  EXPECT_FALSE(shared->hasFloat("_ZTest"));
  EXPECT_EQ(shared->color("_Color").g, 128 / 255.0f);
  EXPECT_EQ(inst->getInt("_ZTest"), 4);
}

TEST_F(MaterialFixture, ChangesBumpTheVersion) {
  Material m("M", "Unlit");
  auto v = m.version();
  m.setColor("_Color", ColorRGBA::black());
  EXPECT_GT(m.version(), v);
}

TEST_F(MaterialFixture, SceneFilesGiveRenderersMeshesAndMaterials) {
  world.loadText(R"({"objects": [
    {"name": "Crate", "layer": "Water", "parts": [
      {"type": "MeshRenderer", "mesh": "sphere", "color": "#00ff00",
       "materials": ["Materials/TestGlow", {"shader": "Unlit", "colors": {"_Color": [0, 0, 1]}}]}]},
    {"name": "Other", "parts": [{"type": "MeshRenderer", "materials": ["Materials/TestGlow"]}]},
    {"name": "Line", "parts": [{"type": "LinePath", "points": [[0, 0, 0], [1, 2, 3]], "width": 0.3,
                                "startColor": "#ff0000"}]},
    {"name": "Cam", "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 7,
                               "viewport": [0.7, 0.7, 0.3, 0.3], "cullingMask": ["Default", "Water"],
                               "clear": "depth", "depth": 2}]}
  ]})");
  auto* r = world.object("Crate").part<MeshRenderer>();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->mesh, "sphere");
  ASSERT_EQ(r->materials.size(), 2u);
  // Two renderers on separate objects that name the same path hold one material, so a change made
  // through either shows on both unless an instance is taken first.
  EXPECT_EQ(r->materials[0], world.object("Other").part<MeshRenderer>()->materials[0]);
  EXPECT_EQ(r->materials[1]->shader(), "Unlit");
  EXPECT_EQ(r->color, (ColorRGBA{0, 1, 0, 1}));

  auto* line = world.object("Line").part<LinePath>();
  EXPECT_EQ(line->pointCount(), 2);
  EXPECT_EQ(line->point(1), (Vec3{1, 2, 3}));
  // The scene gives a single "width", and the end of the line takes it too.
  EXPECT_EQ(line->endWidth, 0.3f);

  auto* cam = world.object("Cam").part<ViewCamera>();
  EXPECT_TRUE(cam->orthographic);
  // Layer names turn into bits: Default is bit 0 and Water bit 4, so the mask is 1 + 16 = 17, and
  // layer 5 (32) falls outside it.
  EXPECT_EQ(cam->cullingMask, (1u << 0) | (1u << 4));
  EXPECT_TRUE(cam->drawsLayer(4));
  EXPECT_FALSE(cam->drawsLayer(5));
  EXPECT_EQ(cam->clear, CameraClear::DepthOnly);
}

TEST_F(MaterialFixture, BadRenderDataIsAContentError) {
  // One mistake per text: an unknown mesh, material path, shader or layer, a near plane beyond the
  // far one, and a word where fog wants a number. A missing material path throws here, though
  // asking the render system for one gives null.
  const char* bad[] = {
      R"({"objects": [{"name": "A", "parts": [{"type": "MeshRenderer", "mesh": "teapot"}]}]})",
      R"({"objects": [{"name": "A", "parts": [{"type": "MeshRenderer", "materials": ["Materials/Nope"]}]}]})",
      R"({"objects": [{"name": "A", "parts": [{"type": "MeshRenderer", "materials": [{"shader": "Nope"}]}]}]})",
      R"({"objects": [{"name": "A", "parts": [{"type": "ViewCamera", "cullingMask": ["NoLayer"]}]}]})",
      R"({"objects": [{"name": "A", "parts": [{"type": "ViewCamera", "near": 5, "far": 1}]}]})",
      R"({"settings": {"render": {"fog": {"start": "far"}}}, "objects": []})",
  };
  for (const char* text : bad) EXPECT_THROW(world.loadText(text), ContentError) << text;
}

TEST_F(MaterialFixture, RenderSettingsComeFromTheScene) {
  world.loadText(R"({"settings": {"render": {"ambient": "#102030", "fog": {"color": "#ffffff", "start": 5, "end": 50},
                                             "images": {"Minimap": [256, 128]}}},
                     "objects": []})");
  const RenderSettings& s = render().settings();
  // The scene has no on/off key for fog; giving the fog block is what turns it on.
  EXPECT_TRUE(s.fog);
  EXPECT_EQ(s.fogEnd, 50);
  EXPECT_NEAR(s.ambient.b, 0x30 / 255.0f, 1e-6f);
  EXPECT_EQ(s.images.at("Minimap"), (std::pair{256, 128}));
}

TEST_F(MaterialFixture, LinePathKeepsOnlyItsPointCount) {
  world.emptyScene();
  auto& line = world.scene().createObject("L").addPart<LinePath>();
  line.setPointCount(10);
  std::vector<Vec3> pts(12, Vec3{1, 1, 1});
  // Twelve points go into a line of ten: the last two are dropped and the count stays.
  line.setPoints(pts);
  EXPECT_EQ(line.pointCount(), 10);
  line.setPointCount(3);
  EXPECT_EQ(line.points().size(), 3u);
  line.setPoint(5, {9, 9, 9});  // beyond the count: nothing
  EXPECT_EQ(line.point(5), Vec3{});
  line.setPointCount(0);
  EXPECT_TRUE(line.worldPoints().empty());
}

}  // namespace
