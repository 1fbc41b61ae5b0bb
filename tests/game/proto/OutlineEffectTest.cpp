// The outline post-effect's silhouette camera, set up when the effect is created. (What it draws
// is checked in a window: tests/window/OutlineEffectTest.cpp.)
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/ViewCamera.h"
#include "game/GameSetup.h"
#include "game/proto/OutlineEffect.h"
#include "support/GameWorld.h"

namespace {

// The child camera starts out unlike its parent in field of view (90 against 50) and in its clear
// mode, so matching values after the first frame must come from the effect. It is also switched
// off from the start.
const char* kScene = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "parts": [{"type": "ViewCamera", "fov": 50, "near": 0.5, "far": 300,
    "background": [0, 0, 1, 1], "cullingMask": ["Default", "Water"], "viewport": [0, 0.2, 1, 0.8]}],
   "behaviours": [{"class": "DrawOutlineMilkTest", "cameraDrawOutline": "Cam/Silhouettes", "drawOutlineShader": "Silhouette",
     "color": [1, 0.5, 0, 1], "width": 6}],
   "children": [{"name": "Silhouettes", "parts": [{"type": "ViewCamera", "enabled": false, "fov": 90, "clear": "depth"}]}]}]})";

TEST(OutlineEffect, ItsSilhouetteCameraTakesTheMainCamerasSettingsAFarPlaneABlackGroundAndTheOutlineLayer) {
  test::GameWorld w;
  w.loadText(kScene);
  w.frame();
  const eng::ViewCamera& s = *w.object("Cam/Silhouettes").part<eng::ViewCamera>();
  EXPECT_EQ(s.fieldOfView, 50);
  EXPECT_EQ(s.nearClip, 0.5f);
  EXPECT_EQ(s.viewport.y, 0.2f);
  // Not copied from the main camera, whose far plane is at 300; the scene gives the effect no far
  // value of its own.
  EXPECT_EQ(s.farClip, 11);
  EXPECT_EQ(s.clear, eng::CameraClear::Color);
  EXPECT_EQ(s.background, (eng::ColorRGBA{0, 0, 0, 1}));
  const auto outline = w.catalogue.layer("Outline");
  ASSERT_TRUE(outline);
  // The mask holds one bit per layer, so the layer's index is shifted into place. The main
  // camera's Default and Water bits must not come along.
  EXPECT_EQ(s.cullingMask, 1u << *outline);
  EXPECT_FALSE(s.enabled);  // drawn only by the effect
  EXPECT_EQ(eng::mainCamera(w.scene()), w.object("Cam").part<eng::ViewCamera>());
}

TEST(OutlineEffect, WithoutALayerNamedOutlineItOutlinesNothingAndSaysSo) {
  // The same scene as above, so only the layer names differ. A mask of 0 selects no layer at all.
  test::TestWorld w([](eng::Registry& r) { game::registerGame(r); });  // the engine's test data: no such layer
  w.loadText(kScene);
  w.frame();
  EXPECT_EQ(w.object("Cam/Silhouettes").part<eng::ViewCamera>()->cullingMask, 0u);
  EXPECT_TRUE(w.log().hasMessage("warning", "Outline"));
}

}  // namespace
