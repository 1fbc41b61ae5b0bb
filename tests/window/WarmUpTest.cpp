// The renderer's warm-up: a scene warmed before it shows builds no shader and fills no mesh
// buffer when it is drawn, nor when what it holds switches on later (a lamp, an outlined thing);
// the warm-up runs in steps of a time budget, and what it draws does not show.
#include "engine/core/Scene.h"
#include "window/GlFixture.h"

namespace {
using namespace window;

using WarmUp = GlFixture;

// A lit ball and a see-through box under a sun; a lamp and an outlined box, both off at first.
const char* kScene = R"({"objects": [
  {"name": "Main", "parts": [{"type": "ViewCamera", "background": [0, 0, 1, 1]}]},
  {"name": "Sun", "parts": [{"type": "Light", "kind": "directional"}]},
  {"name": "Lamp", "active": false, "position": [0, 1, 8], "parts": [{"type": "Light", "kind": "point", "range": 6}]},
  {"name": "Ball", "position": [-1, 0, 10], "parts": [{"type": "MeshRenderer", "mesh": "sphere"}]},
  {"name": "Glass", "position": [1, 0, 10], "parts": [{"type": "MeshRenderer", "mesh": "box",
    "materials": [{"shader": "Transparent", "colors": {"_Color": [1, 1, 1, 0.5]}}]}]},
  {"name": "Far", "position": [0, 0, 400], "parts": [{"type": "MeshRenderer", "mesh": "sphere"}]},
  {"name": "Marked", "active": false, "position": [0, -1, 9], "parts": [{"type": "MeshRenderer", "mesh": "capsule",
    "materials": [{"shader": "Lit"}, {"shader": "OutlineMask", "floats": {"_ZTest": 8}},
                  {"shader": "OutlineFill", "floats": {"_ZTest": 8, "_OutlineWidth": 4}, "colors": {"_OutlineColor": [1, 1, 0, 1]}}]}]}
]})";

TEST_F(WarmUp, WithoutOneTheFirstFrameBuildsItsShadersAndFillsItsMeshes) {
  load(kScene);
  draw();
  EXPECT_GT(renderer->stats().programsBuilt, 0);
  EXPECT_GT(renderer->stats().meshesUploaded, 0);
  draw();
  EXPECT_EQ(renderer->stats().programsBuilt, 0);
  EXPECT_EQ(renderer->stats().meshesUploaded, 0);
}

TEST_F(WarmUp, AWarmSceneBuildsNothingWhenItShowsNorWhenItsThingsComeOn) {
  using Scope = eng::gl::Renderer::WarmUp;
  eng::Scene& scene = load(kScene);
  // First what it shows as it starts: enough for its first frame.
  int toShow = 0;
  while (!renderer->warmUp(scene, 0, Scope::ToShow)) ASSERT_LT(++toShow, 1000);
  EXPECT_GT(toShow, 5) << "a budget of nothing still runs one step a call";
  draw();
  EXPECT_EQ(renderer->stats().programsBuilt, 0);
  EXPECT_EQ(renderer->stats().meshesUploaded, 0);
  // The warm-up's own drawing (one pixel at the bottom-left) is cleared with the frame.
  EXPECT_TRUE(at(0, kH - 1).near(kBlue)) << at(0, kH - 1);
  // Then what it may show later: the lamp's lights, the outline's passes, the other shapes.
  int rest = 0;
  while (!renderer->warmUp(scene, 0, Scope::Everything)) ASSERT_LT(++rest, 1000);
  EXPECT_GT(rest, 3);

  scene.find("Lamp")->setActive(true);
  scene.find("Marked")->setActive(true);
  world->frame();
  draw();
  EXPECT_GT(renderer->stats().batches, 3);
  EXPECT_EQ(renderer->stats().programsBuilt, 0) << "the lamp's lights and the outline's passes were warmed";
  EXPECT_EQ(renderer->stats().meshesUploaded, 0) << "each shape at every level of detail was filled";
  EXPECT_TRUE(renderer->warmUp(scene, 1)) << "nothing is left to do for the same scene";
}

}  // namespace
