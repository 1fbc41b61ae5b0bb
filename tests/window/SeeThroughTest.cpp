// Two ways the aim and the walkers stay in sight, drawn: a SeeThrough shows its object's shape in
// its colour where something stands in front of it (and nowhere else, and once a pixel), and a
// camera over the interface draws after the canvases, on the depth the cameras before it left.
#include <string>

#include "window/GlFixture.h"

namespace {
using namespace window;

// An orthographic camera (96 pixels a unit) looks along +z at a green ball of radius 1 at depth 10
// (x 174..366 on row 480), with a smaller ball of its own inside its right half (x 280..356). A
// blue wall at depth 5 hides the ball's right half from x 270: both are hidden there, and the
// silhouette is laid on once.
std::string ballBehindAWall(const std::string& seeThrough) {
  return R"({"objects": [
    {"name": "Cam", "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 5, "background": [0, 0, 0, 1]}]},
    {"name": "Ball", "position": [0, 0, 10], "scale": 2, "parts": [)" + seeThrough + R"({"type": "MeshRenderer", "mesh": "sphere",
      "materials": [{"shader": "Unlit", "colors": {"_Color": [0, 1, 0]}}]}],
     "children": [{"name": "Inner", "position": [0.25, 0, 0.3], "scale": 0.4, "parts": [{"type": "MeshRenderer", "mesh": "sphere",
      "materials": [{"shader": "Unlit", "colors": {"_Color": [0, 1, 0]}}]}]}]},
    {"name": "Wall", "position": [1.5, 0, 5], "scale": [3, 6, 0.2], "parts": [{"type": "MeshRenderer",
      "materials": [{"shader": "Unlit", "colors": {"_Color": [0, 0, 1]}}]}]}]})";
}

using SeeThroughTest = GlFixture;

TEST_F(SeeThroughTest, ShowsTheHiddenPartInItsColourOverWhatHidesIt) {
  load(ballBehindAWall(R"({"type": "SeeThrough", "color": "#ff000080"},)"));
  draw();
  const Rgb blended{128, 0, 127};  // half red over the blue wall, once
  EXPECT_TRUE(at(320, 480).near(blended, 14)) << "the hidden half over the wall: " << at(320, 480);
  EXPECT_TRUE(at(220, 480).near(kGreen)) << "the part in view as it is: " << at(220, 480);
  EXPECT_TRUE(at(420, 480).near(kBlue)) << "the wall beyond the ball: " << at(420, 480);
  EXPECT_TRUE(at(100, 480).near(kBlack)) << at(100, 480);

  load(ballBehindAWall(""));
  draw();
  EXPECT_TRUE(at(320, 480).near(kBlue)) << "without it the wall hides the ball: " << at(320, 480);
}

// A red square on the interface over the middle of the screen; a green ball drawn by a camera
// over the interface, at depth 10, with a blue wall at depth 5 drawn by the camera below it.
std::string ballOverTheInterface(bool overInterface) {
  return std::string(R"({"objects": [
    {"name": "Cam", "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 5, "background": [0, 0, 0, 1],
      "cullingMask": {"allBut": [9]}}],
     "children": [{"name": "Over", "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 5,
      "clear": "nothing", "cullingMask": [9], "overInterface": )") +
         (overInterface ? "true" : "false") + R"(}]}]},
    {"name": "Ball", "layer": 9, "position": [0, 0, 10], "scale": 2, "parts": [{"type": "MeshRenderer", "mesh": "sphere",
      "materials": [{"shader": "Unlit", "colors": {"_Color": [0, 1, 0]}}]}]},
    {"name": "Wall", "position": [1.5, 0, 5], "scale": [3, 6, 0.2], "parts": [{"type": "MeshRenderer",
      "materials": [{"shader": "Unlit", "colors": {"_Color": [0, 0, 1]}}]}]},
    {"name": "Hud", "parts": [{"type": "Canvas"}], "children": [
      {"name": "Caption", "parts": [{"type": "UiRect", "size": [400, 100]}, {"type": "Image", "color": "#ff0000"}]}]}]})";
}

TEST_F(SeeThroughTest, ACameraOverTheInterfaceDrawsOverTheCanvasesOnTheDepthBelow) {
  load(ballOverTheInterface(true));
  draw();
  EXPECT_TRUE(at(220, 480).near(kGreen)) << "over the caption: " << at(220, 480);
  EXPECT_TRUE(at(320, 480).near(kRed)) << "the wall below still hides it (and the caption shows): " << at(320, 480);
  EXPECT_TRUE(at(220, 400).near(kGreen)) << "the ball beyond the caption: " << at(220, 400);

  load(ballOverTheInterface(false));
  draw();
  EXPECT_TRUE(at(220, 480).near(kRed)) << "drawn first, the caption hides it: " << at(220, 480);
  EXPECT_TRUE(at(220, 400).near(kGreen)) << at(220, 400);
}

}  // namespace
