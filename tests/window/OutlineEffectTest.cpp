// The prototypes' outline post-effect (OutlineEffect) drawn for real: coloured edges of
// its width around the objects of the layer "Outline" within its far plane, over the picture; the
// picture unchanged without its material or its shader.
#include <string>

#include "support/GameWorld.h"
#include "window/GlFixture.h"

namespace {
using namespace window;

class OutlineEffect : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    // The game's behaviours and its content, whose project names the layer "Outline".
    world.reset();
    world = std::make_unique<test::GameWorld>(eng::RuntimeConfig{1, true, {kW, kH}});
    renderer = std::make_unique<eng::gl::Renderer>(world->log());
  }
};

// An orthographic camera (96 pixels a unit, centre 270, 480) looks along +z at three green balls
// of radius 0.8: on the left one on the layer "Outline" at depth 10, on the right one on "Default",
// and at the top one on "Outline" beyond the effect's far plane (11).
std::string scene(const std::string& effect) {
  return R"({"objects": [
    {"name": "Cam", "tag": "MainCamera", "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 5,
      "background": [0, 0, 0, 1]}],
     "behaviours": [{"class": "DrawOutlineMilkTest", "cameraDrawOutline": "Cam/Silhouettes", "color": [1, 0, 0, 1],
       "width": 8)" + effect + R"(}],
     "children": [{"name": "Silhouettes", "parts": [{"type": "ViewCamera", "enabled": false}]}]},
    {"name": "Left", "layer": "Outline", "position": [-1.3, 0, 10], "scale": 1.6, "parts": [{"type": "MeshRenderer",
      "mesh": "sphere", "materials": [{"shader": "Unlit", "colors": {"_Color": [0, 1, 0]}}]}]},
    {"name": "Right", "position": [1.3, 0, 10], "scale": 1.6, "parts": [{"type": "MeshRenderer",
      "mesh": "sphere", "materials": [{"shader": "Unlit", "colors": {"_Color": [0, 1, 0]}}]}]},
    {"name": "Far", "layer": "Outline", "position": [0, 3, 14], "scale": 1.6, "parts": [{"type": "MeshRenderer",
      "mesh": "sphere", "materials": [{"shader": "Unlit", "colors": {"_Color": [0, 1, 0]}}]}]}]})";
}
// Ball centres on the framebuffer: (145, 480), (395, 480) and (270, 192); radius 77 pixels.

TEST_F(OutlineEffect, DrawsEdgesOfItsColourAndWidthAroundTheOutlineLayerWithinItsFarPlane) {
  load(scene(R"(, "drawOutlineShader": "Silhouette", "targetMat": "Materials/OutlineCompose")"));
  draw();
  // Red just outside the left ball, on every side, and no further than the width.
  for (auto [x, y] : {std::pair{145 - 77 - 4, 480}, std::pair{145 + 77 + 4, 480}, std::pair{145, 480 - 77 - 4},
                      std::pair{145, 480 + 77 + 4}})
    EXPECT_TRUE(at(x, y).near(kRed)) << x << "," << y << " " << at(x, y);
  EXPECT_TRUE(at(145 - 77 - 14, 480).near(kBlack)) << at(145 - 77 - 14, 480);
  // Inside, the balls keep their colour; the ball of the other layer and the one beyond the far
  // plane get no edge.
  EXPECT_TRUE(at(145, 480).near(kGreen));
  EXPECT_TRUE(at(395, 480).near(kGreen));
  EXPECT_TRUE(at(395 + 77 + 4, 480).near(kBlack)) << at(476, 480);
  EXPECT_TRUE(at(270, 192).near(kGreen));
  EXPECT_TRUE(at(270, 192 - 77 - 4).near(kBlack)) << at(270, 111);
}

TEST_F(OutlineEffect, WithoutItsMaterialOrItsShaderThePicturePassesUnchanged) {
  for (const char* effect : {R"(, "drawOutlineShader": "Silhouette")", R"(, "targetMat": "Materials/OutlineCompose")", ""}) {
    load(scene(effect));
    draw();
    EXPECT_TRUE(at(145 - 77 - 4, 480).near(kBlack)) << effect << " " << at(64, 480);
    EXPECT_TRUE(at(145, 480).near(kGreen)) << effect;
    EXPECT_TRUE(at(395, 480).near(kGreen)) << effect;
  }
}

}  // namespace
