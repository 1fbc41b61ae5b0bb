// The outline's two passes, drawn: depth modes of the mask and the fill, and widths in pixels.
#include <string>

#include "window/GlFixture.h"

namespace {
using namespace window;

// An orthographic camera (96 pixels a unit) looks along +z at a ball of radius 1 at depth 10,
// drawn green, with a red outline. A blue wall at depth 5 hides the ball's right half: the
// ball spans x 174..366 on row 480 and the wall starts at x 270.
std::string outlineScene(int maskZTest, int fillZTest, float width, bool wall) {
  std::string s = R"({"objects": [
    {"name": "Cam", "parts": [{"type": "ViewCamera", "projection": "orthographic", "size": 5, "background": [0, 0, 0, 1]}]},
    {"name": "Ball", "position": [0, 0, 10], "scale": 2, "parts": [{"type": "MeshRenderer", "mesh": "sphere", "materials": [
      {"shader": "Unlit", "colors": {"_Color": [0, 1, 0]}},
      {"shader": "OutlineMask", "floats": {"_ZTest": )" + std::to_string(maskZTest) + R"(}},
      {"shader": "OutlineFill", "colors": {"_OutlineColor": [1, 0, 0]},
       "floats": {"_ZTest": )" + std::to_string(fillZTest) + R"(, "_OutlineWidth": )" + std::to_string(width) + "}}]}]}";
  if (wall)
    s += R"(, {"name": "Wall", "position": [1.5, 0, 5], "scale": [3, 6, 0.2], "parts": [{"type": "MeshRenderer",
              "materials": [{"shader": "Unlit", "colors": {"_Color": [0, 0, 1]}}]}]})";
  return s + "]}";
}

using OutlineTest = GlFixture;

TEST_F(OutlineTest, DepthModesChooseWhereTheOutlineShows) {
  // The outline modes of the game's highlight: mask and fill depth tests, width used or not.
  struct Mode {
    const char* name;
    int mask, fill;
    float width;
    bool bandInFront, bandOverWall, silhouetteOnWall;
  };
  const Mode modes[] = {
      {"OutlineAll", 8, 8, 12, true, true, false},
      {"OutlineVisible", 8, 4, 12, true, false, false},
      {"OutlineHidden", 8, 5, 12, false, true, false},
      {"OutlineAndSilhouette", 4, 8, 12, true, true, true},
      {"SilhouetteOnly", 4, 5, 0, false, false, true},
  };
  for (const Mode& m : modes) {
    load(outlineScene(m.mask, m.fill, m.width, true));
    draw();
    EXPECT_EQ(at(174 - 6, 480).near(kRed), m.bandInFront) << m.name << " " << at(168, 480);
    EXPECT_EQ(at(366 + 6, 480).near(kRed), m.bandOverWall) << m.name << " " << at(372, 480);
    EXPECT_EQ(at(320, 480).near(kRed), m.silhouetteOnWall) << m.name << " " << at(320, 480);
    if (!m.silhouetteOnWall) {
      EXPECT_TRUE(at(320, 480).near(kBlue)) << m.name;
    }
    // The visible part of the ball is never covered.
    EXPECT_TRUE(at(220, 480).near(kGreen)) << m.name << " " << at(220, 480);
  }
}

TEST_F(OutlineTest, TheWidthIsInScreenPixels) {
  for (float width : {0.0f, 4.0f, 10.0f, 15.0f}) {
    load(outlineScene(8, 8, width, false));
    draw();
    // Across the middle row from the left, and down the middle column from the top.
    auto band = [&](bool across) {
      int red = 0;
      for (int i = 0; i < (across ? kW / 2 : kH / 2); ++i) {
        Rgb c = across ? at(i, 480) : at(270, i);
        if (c.near(kGreen, 60)) break;
        if (c.near(kRed, 60)) ++red;
      }
      return red;
    };
    EXPECT_NEAR(band(true), width, 1.5) << "width " << width;
    EXPECT_NEAR(band(false), width, 1.5) << "width " << width;
  }
}

}  // namespace
