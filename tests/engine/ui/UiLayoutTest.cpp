// Layouts that hold on every screen: a canvas scales its reference screen to fit (by the short side
// as far as the layout fits the long one), shows its landscape places on a landscape screen,
// lays out in the safe area (a bleeding shade still reaches the edge), follows the screen when it
// changes shape between frames, and frames a camera in an element; a camera keeps its width on a
// narrow screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/ViewCamera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiRect.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace {
using eng::Rect;
using eng::Vec2;

// A portrait layout (1080 x 1920) with a landscape one (1920 x 1080) for the Side panel.
const char* kScene = R"({"objects":[
  {"name":"Eye","position":[0,0,-10],"parts":[{"type":"ViewCamera","fov":60,"minAspect":0.5625}]},
  {"name":"Hud","parts":[{"type":"Canvas","referenceSize":[1080,1920],"landscapeSize":[1920,1080]}],"children":[
    {"name":"Corner","parts":[{"type":"UiRect","anchor":"topRight","pivot":[1,1],"size":[200,100]},{"type":"Image"}]},
    {"name":"Side","parts":[{"type":"UiRect","anchor":"bottom","pivot":[0.5,0],"size":[1000,600],
                             "landscape":{"anchor":"right","pivot":[1,0.5],"size":[800,1000]}},{"type":"Image"}],
     "children":[{"name":"Frame","parts":[{"type":"UiRect","anchor":"stretch","pos":[0,0],"size":[-100,-100]},
                                         {"type":"ViewportFrame","camera":"Eye"}]}]},
    {"name":"Shade","parts":[{"type":"UiRect","anchor":"stretchTop","pivot":[0.5,1],"size":[0,300],"bleed":true},{"type":"Image"}],
     "children":[{"name":"Caption","parts":[{"type":"UiRect","anchor":"topLeft","pivot":[0,1],"size":[300,100]},
                                           {"type":"TextLabel","text":"Hi"}]}]},
    {"name":"Loose","parts":[{"type":"UiRect","anchor":"center","size":[100,100],"bleed":true},{"type":"Image"}]}]},
  {"name":"Plain","parts":[{"type":"Canvas"}],"children":[
    {"name":"Box","parts":[{"type":"UiRect","anchor":"bottomLeft","pivot":[0,0],"size":[100,100]},{"type":"Image"}]}]}
]})";

struct Layouts : ::testing::Test {
  test::TestWorld w;
  void SetUp() override { w.loadText(kScene); }
  // Lays out on a screen of this size (and safe area) and gives an element's rect on the screen.
  void on(Vec2 screen, eng::Insets safe = {}) {
    w.runtime->setScreenSize(screen);
    w.runtime->setSafeArea(safe);
    w.frame();
  }
  Rect at(const std::string& path) const { return w.object(path).part<eng::UiRect>()->screenBounds(); }
};

void expectRect(const Rect& r, Rect want, const char* what) {
  EXPECT_NEAR(r.x, want.x, 0.01) << what;
  EXPECT_NEAR(r.y, want.y, 0.01) << what;
  EXPECT_NEAR(r.w, want.w, 0.01) << what;
  EXPECT_NEAR(r.h, want.h, 0.01) << what;
}

// Each screen: the canvas's scale, and where the corner piece and the side panel go.
struct ScreenCase {
  const char* name;
  Vec2 screen;
  float scale;     // the reference fitted: by the short side while the long one holds it
  Rect side;       // the side panel: the portrait place, or on a landscape screen its own
};

class ScreensTable : public Layouts, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreensTable, TheReferenceFitsAndEachPlaceKeepsToItsAnchors) {
  const ScreenCase& c = GetParam();
  on(c.screen);
  EXPECT_NEAR(w.object("Hud").placement().localScale().x, c.scale, 1e-5);
  // The corner piece keeps to the screen's corner at its scaled size.
  expectRect(at("Hud/Corner"), {c.screen.x - 200 * c.scale, c.screen.y - 100 * c.scale, 200 * c.scale, 100 * c.scale}, "corner");
  expectRect(at("Hud/Side"), c.side, "side");
  // A canvas with no reference counts in pixels on every screen.
  expectRect(at("Plain/Box"), {0, 0, 100, 100}, "plain");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreensTable,
    ::testing::Values(
        // portrait: the portrait place, 1000 x 600 at the bottom's middle
        ScreenCase{"phone9x16", {720, 1280}, 2.0f / 3, {360 - 1000.0f / 3, 0, 2000.0f / 3, 400}},
        ScreenCase{"phone9x21", {1080, 2520}, 1, {40, 0, 1000, 600}},
        ScreenCase{"tablet3x4", {1536, 2048}, 2048.0f / 1920, {768 - 500 * 2048.0f / 1920, 0, 1000 * 2048.0f / 1920, 600 * 2048.0f / 1920}},
        // landscape: the landscape place, 800 x 1000 at the right edge's middle
        ScreenCase{"laptop16x9", {1920, 1080}, 1, {1120, 40, 800, 1000}},
        ScreenCase{"wide21x9", {2520, 1080}, 1, {1720, 40, 800, 1000}},
        ScreenCase{"squareish", {1100, 1000}, 1100.0f / 1920, {1100 - 800 * 1100.0f / 1920, 500 - 500 * 1100.0f / 1920, 800 * 1100.0f / 1920, 1000 * 1100.0f / 1920}}),
    test::caseName<ScreenCase>);

TEST_F(Layouts, ACanvasWithoutALandscapeLayoutShowsItsPortraitOneScaledToTheHeight) {
  w.object("Hud").part<eng::Canvas>()->landscapeSize = {0, 0};
  on({1920, 1080});
  const float k = 1080.0f / 1920;
  EXPECT_NEAR(w.object("Hud").placement().localScale().x, k, 1e-6);
  expectRect(at("Hud/Side"), {960 - 500 * k, 0, 1000 * k, 600 * k}, "the portrait place, centred at the bottom");
}

TEST_F(Layouts, TheLayoutFollowsTheScreenWhenItTurns) {
  on({1080, 1920});
  expectRect(at("Hud/Side"), {40, 0, 1000, 600}, "portrait");
  on({1920, 1080});
  expectRect(at("Hud/Side"), {1120, 40, 800, 1000}, "turned");
  on({1080, 1920});
  expectRect(at("Hud/Side"), {40, 0, 1000, 600}, "back");
}

TEST_F(Layouts, AMoveByCodeShiftsThePlaceInUse) {
  on({1920, 1080});
  eng::Placement& side = w.object("Hud/Side").placement();
  side.setLocalPosition(side.localPosition() + eng::Vec3{-50, 0, 0});
  w.frame();
  expectRect(at("Hud/Side"), {1070, 40, 800, 1000}, "the landscape place moved");
  on({1080, 1920});
  expectRect(at("Hud/Side"), {40, 0, 1000, 600}, "the portrait place as it was");
}

TEST_F(Layouts, ElementsKeepInsideTheSafeAreaAndAShadeBleedsToTheEdge) {
  const eng::Insets notch{0, 0, 90, 130};  // a home bar below, a notch above
  on({1080, 2340}, notch);
  EXPECT_NEAR(w.object("Hud").placement().localScale().x, 1, 1e-6);
  expectRect(at("Hud/Corner"), {880, 2340 - 130 - 100, 200, 100}, "under the notch");
  expectRect(at("Hud/Side"), {40, 90, 1000, 600}, "above the home bar");
  // The shade lies on the safe area's top, left and right: its picture reaches the top edge;
  // what it holds stays in the safe area.
  expectRect(at("Hud/Shade"), {0, 2340 - 130 - 300, 1080, 300 + 130}, "the shade");
  expectRect(at("Hud/Shade/Caption"), {0, 2340 - 130 - 100, 300, 100}, "its caption");
  expectRect(at("Hud/Loose"), {490, 90 + (2340 - 220) / 2.0f - 50, 100, 100}, "a bleeding element away from the edges");
  // A narrow safe area scales the layout to fit it.
  on({1080, 1920}, {0, 0, 0, 200});
  EXPECT_NEAR(w.object("Hud").placement().localScale().x, 1720.0f / 1920, 1e-5);
}

TEST_F(Layouts, AFramedCameraDrawsInItsElementOnEveryScreen) {
  on({1080, 1920});
  const eng::ViewCamera& eye = *w.object("Eye").part<eng::ViewCamera>();
  const Rect frame = at("Hud/Side/Frame");
  expectRect(eye.pixelRect(), frame, "portrait");
  on({1920, 1080});
  expectRect(eye.pixelRect(), at("Hud/Side/Frame"), "landscape");
  EXPECT_FALSE(eye.viewport == (Rect{0, 0, 1, 1}));
}

// A camera with a narrowest shape keeps its width on a narrower screen (the point at the edge of
// its view at 9:16 stays at the edge at 9:21) and its height on a wider one.
TEST(CameraWidth, ANarrowScreenKeepsTheWidthOfTheView) {
  test::TestWorld w;
  w.loadText(R"({"objects":[{"name":"Eye","parts":[{"type":"ViewCamera","fov":60,"minAspect":0.5625}]}]})");
  eng::ViewCamera& eye = *w.object("Eye").part<eng::ViewCamera>();
  const float half = std::tan(30 * 3.14159265f / 180) * 0.5625f * 10;  // half the width at 10 m, at 9:16
  const eng::Vec3 edge{half, 0, 10};
  for (Vec2 screen : {Vec2{1080, 1920}, Vec2{1080, 2520}, Vec2{720, 2000}}) {
    w.runtime->setScreenSize(screen);
    EXPECT_NEAR(eye.worldToViewport(edge).x, 1, 1e-4) << screen.x << "x" << screen.y;
  }
  w.runtime->setScreenSize({1920, 1080});
  EXPECT_NEAR(eye.lens().fieldOfView, 60, 1e-4) << "a wider screen keeps the height";
  eye.minAspect = 0;
  w.runtime->setScreenSize({1080, 2520});
  EXPECT_NEAR(eye.lens().fieldOfView, 60, 1e-4) << "without it, the height";
}

}  // namespace
