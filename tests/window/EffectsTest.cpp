// Cameras drawn for real: viewport rects and culling masks, render targets shown on a quad,
// replacement-shader rendering and the postRender chain with copies through a material.
#include <memory>

#include "engine/render/Graphics.h"
#include "engine/render/RenderImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ViewCamera.h"
#include "window/GlFixture.h"

namespace {
using namespace window;
using eng::RenderImage;

using CameraDrawing = GlFixture;

// Two green balls seen by an orthographic camera: one on the left on layer "Water" (4), one on
// the right on layer "Default".
const char* kBalls = R"(
    {"name": "Left", "layer": "Water", "position": [-1.3, 0, 10], "scale": 1.6, "parts": [{"type": "MeshRenderer",
      "mesh": "sphere", "materials": [{"shader": "Unlit", "colors": {"_Color": [0, 1, 0]}}]}]},
    {"name": "Right", "position": [1.3, 0, 10], "scale": 1.6, "parts": [{"type": "MeshRenderer",
      "mesh": "sphere", "materials": [{"shader": "Unlit", "colors": {"_Color": [0, 1, 0]}}]}]})";
// Ball centres on the framebuffer (96 pixels a unit, centre 270, 480): x 145 and 395.

TEST_F(CameraDrawing, ViewportRectsAndCullingMasks) {
  load(std::string(R"({"objects": [
    {"name": "Main", "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 5, "background": [0, 0, 0, 1]}]},
    {"name": "Mini", "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 5, "depth": 1,
      "viewport": [0, 0.75, 0.5, 0.25], "background": [0, 0, 1, 1], "cullingMask": ["Water"]}]},)") + kBalls + "]}");
  draw();
  EXPECT_TRUE(at(145, 480).near(kGreen)) << at(145, 480);
  EXPECT_TRUE(at(395, 480).near(kGreen));
  // The corner camera draws its own background and only the Water ball, squeezed into its rect
  // (0..270 x 0..240 from the top; its centre at 135, 120).
  EXPECT_TRUE(at(5, 5).near(kBlue)) << at(5, 5);
  EXPECT_TRUE(at(135 - 36, 120).near(kGreen)) << at(99, 120);
  EXPECT_TRUE(at(135 + 36, 120).near(kBlue)) << at(171, 120);
  EXPECT_TRUE(at(300, 5).near(kBlack));
}

TEST_F(CameraDrawing, ACameraDrawsIntoAnImageThatAQuadShows) {
  load(std::string(R"({"settings": {"render": {"images": {"Shot": [128, 128]}}}, "objects": [
    {"name": "Main", "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 5, "background": [0, 0, 0, 1],
      "cullingMask": ["TransparentFX"]}]},
    {"name": "Shooter", "position": [-1.3, 0, 0], "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 1,
      "depth": -1, "target": "Shot", "background": [1, 0, 0, 1], "cullingMask": ["Water"]}]},
    {"name": "Screen", "layer": "TransparentFX", "position": [0, 0, 5], "scale": [4, 4, 1], "parts": [{"type": "MeshRenderer",
      "mesh": "quad", "materials": [{"shader": "Unlit", "textures": {"_MainTex": "Shot"}}]}]},)") + kBalls + "]}");
  draw();
  // The shooter looks straight at the left ball, which fills its picture's middle; its
  // red background shows at the picture's corners. The main camera sees only the quad.
  EXPECT_TRUE(at(270, 480).near(kGreen)) << at(270, 480);
  EXPECT_TRUE(at(270 - 185, 480 - 185).near(kRed)) << at(85, 295);
  EXPECT_TRUE(at(20, 20).near(kBlack));
}

// The outline effect of the game's prototypes: a second camera renders the objects of one layer
// with a replacement shader into a temporary image, and a material draws coloured edges around
// them over the scene's picture.
class EdgeEffect : public eng::Behaviour {
 public:
  eng::ViewCamera* silhouettes = nullptr;
  std::shared_ptr<eng::Material> compose;
  void postRender(RenderImage& source, RenderImage& destination) override {
    eng::Graphics& g = source.graphics();
    RenderImage& tmp = g.temporaryImage(source.width(), source.height(), false);
    std::string before = silhouettes->targetImage;
    silhouettes->targetImage = tmp.name();
    silhouettes->render("Silhouette");
    compose->setTexture("_SceneTex", source);
    compose->setColor("_Color", {1, 0, 0, 1});
    compose->setFloat("_Width", 8);
    g.copy(tmp, destination, compose.get(), 0);
    silhouettes->targetImage = before;
    g.releaseTemporary(tmp);
  }
};

// Looks at the picture without writing anything.
class Bystander : public eng::Behaviour {
 public:
  int calls = 0;
  void postRender(RenderImage&, RenderImage&) override { ++calls; }
};

TEST_F(CameraDrawing, PostRenderDrawsEdgesFromAReplacementRender) {
  load(std::string(R"({"objects": [
    {"name": "Main", "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 5, "background": [0, 0, 0, 1]}]},
    {"name": "Outliner", "parts": [{"type": "ViewCamera", "enabled": false, "projection": "orthographic", "size": 5,
      "background": [0, 0, 0, 1], "cullingMask": ["Water"]}]},)") + kBalls + "]}");
  auto& main = world->object("Main");
  auto& effect = main.addBehaviour<EdgeEffect>();
  effect.silhouettes = world->object("Outliner").part<eng::ViewCamera>();
  effect.compose = std::make_shared<eng::Material>("Edges", "EdgeOutline");
  auto& bystander = main.addBehaviour<Bystander>();
  world->frame();
  draw();
  EXPECT_EQ(bystander.calls, 1);
  // Red edges around the Water ball only; both balls keep their colour inside.
  EXPECT_TRUE(at(145 - 77 - 4, 480).near(kRed)) << at(64, 480);
  EXPECT_TRUE(at(395 - 77 - 4, 480).near(kBlack)) << at(314, 480);
  EXPECT_TRUE(at(145, 480).near(kGreen));
  EXPECT_TRUE(at(395, 480).near(kGreen));
  EXPECT_TRUE(at(145, 480 - 77 - 20).near(kBlack));  // beyond the edge's width
}

TEST_F(CameraDrawing, AnEffectThatWritesNothingPassesThePictureOn) {
  load(std::string(R"({"objects": [
    {"name": "Main", "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 5, "background": [0, 0, 0, 1],
      "viewport": [0.5, 0, 0.5, 1]}]},)") + kBalls + "]}");
  auto& bystander = world->object("Main").addBehaviour<Bystander>();
  world->frame();
  draw();
  EXPECT_EQ(bystander.calls, 1);
  // The picture went through the effect's images into the viewport on the right half (centred
  // on x 405, still 96 pixels a unit): the balls' centres are at 405 -+ 125.
  EXPECT_TRUE(at(405 + 125, 480).near(kGreen)) << at(530, 480);
  EXPECT_TRUE(at(405 - 125, 480).near(kGreen)) << at(280, 480);
  EXPECT_TRUE(at(100, 480).near(kBlack));  // left of the viewport nothing is drawn
}

TEST_F(CameraDrawing, LightsAmbientAndFog) {
  auto scene = [](float sunIntensity, bool fog) {
    return std::string(R"({"settings": {"render": {"ambient": [0.5, 0.5, 0.5])") +
           (fog ? R"(, "fog": {"color": [0, 0, 1], "start": 12, "end": 15})" : "") + R"(}}, "objects": [
      {"name": "Cam", "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 5, "background": [0, 0, 0, 1]}]},
      {"name": "Sun", "parts": [{"type": "Light", "kind": "directional", "intensity": )" +
           std::to_string(sunIntensity) + R"(}]},
      {"name": "Near", "position": [-1.3, 0, 10], "scale": 1.6, "parts": [{"type": "MeshRenderer", "mesh": "sphere"}]},
      {"name": "Far", "position": [1.3, 0, 30], "scale": 1.6, "parts": [{"type": "MeshRenderer", "mesh": "sphere"}]}]})";
  };
  // Only the soft ambient light: four fifths of it on a face turned sideways to the sky.
  load(scene(0, false));
  draw();
  EXPECT_TRUE(at(145, 480).near({102, 102, 102}, 6)) << at(145, 480);
  // The sun shines along the camera's view onto the faces turned to it.
  load(scene(0.4f, false));
  draw();
  EXPECT_TRUE(at(145, 480).near({204, 204, 204}, 6)) << at(145, 480);
  // Fog hides what lies beyond its end in its colour; nearer than its start nothing changes.
  load(scene(0.4f, true));
  draw();
  EXPECT_TRUE(at(145, 480).near({204, 204, 204}, 6)) << at(145, 480);
  EXPECT_TRUE(at(395, 480).near(kBlue, 2)) << at(395, 480);
}

}  // namespace
