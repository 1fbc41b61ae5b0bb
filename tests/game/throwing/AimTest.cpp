// The aim feedback: the aim marker (TargetAppear), the hand line and the flight line, and the
// outline highlight with its looks, its mode table, its materials and its smoothed normals.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/RenderParts.h"
#include "engine/render/RenderSystem.h"
#include "game/throwing/AimMarker.h"
#include "game/throwing/HandLine.h"
#include "game/throwing/Outline.h"
#include "game/throwing/TrajectoryRenderer.h"
#include "support/GameWorld.h"

namespace {

// ---- the aim marker ----

TEST(AimMarker, AppearsWithTheBodyFreeOfConstraintsAndGoes0point2SecondsAfterTheRelease) {
  test::GameWorld w;
  w.loadText(R"({"objects": [
    {"name": "Barrel", "parts": [{"type": "BoxCollider"},
       {"type": "PhysicsBody", "freezePosition": true, "freezeRotation": [false, true, false]}],
     "behaviours": [{"class": "TargetAppear", "Cross": "Barrel/Cross", "Sphere": "Barrel/Sphere"}],
     "children": [{"name": "Cross", "active": false}, {"name": "Sphere", "active": false}]}]})");
  w.frame();
  auto& marker = *w.object("Barrel").behaviour<game::AimMarker>();
  // The body starts with its position and one rotation axis frozen, so finding no constraints
  // afterwards shows that Appear itself cleared them.
  marker.Appear();
  EXPECT_TRUE(w.object("Barrel/Cross").activeSelf());
  EXPECT_TRUE(w.object("Barrel/Sphere").activeSelf());
  EXPECT_EQ(w.object("Barrel").part<eng::PhysicsBody>()->constraints(), eng::constraint::kNone);
  marker.DisAp();
  // The two runs bracket the 0.2 s delay: at 0.18 s the marker must still show, at 0.22 s it must
  // be gone.
  w.run(0.18);
  EXPECT_TRUE(w.object("Barrel/Cross").activeSelf());
  w.run(0.04);
  EXPECT_FALSE(w.object("Barrel/Cross").activeSelf());
  EXPECT_FALSE(w.object("Barrel/Sphere").activeSelf());
}

// ---- the lines ----

std::string lineScene(const char* gravity) {
  // The gravity text is spliced in as a JSON array. Both line behaviours sit on the one Line
  // object and draw into its single LinePath, so a test reads the points of whichever drew last.
  return std::string(R"({"settings": {"gravity": )") + gravity + R"(}, "objects": [
    {"name": "Hand", "position": [0, 1, 0]},
    {"name": "Carried", "position": [2, 1, 0]},
    {"name": "Line", "parts": [{"type": "LinePath"}],
     "behaviours": [{"class": "lineBetweenObjects", "cube": "Hand"}, {"class": "TrajectoryRenderer"}]}]})";
}

// The accessors look their object up on each call, so open() has to load the scene before any of
// them is used.
struct Lines : ::testing::Test {
  test::GameWorld w;
  eng::LinePath& line() { return *w.object("Line").part<eng::LinePath>(); }
  game::HandLine& hand() { return *w.object("Line").behaviour<game::HandLine>(); }
  void open(const char* gravity = "[0, -9.81, 0]") {
    w.loadText(lineScene(gravity));
    w.frame();
  }
};

// Compares by component with a small tolerance, because the points come out of float arithmetic.
void expectNear(eng::Vec3 a, eng::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

// The gravity of 20 differs from the fixture's default of 9.81, so a line that ignored the scene's
// setting would miss the expected points.
TEST_F(Lines, TheHandLineRunsFromTheHandAndSagsUnderTheWorldsGravity) {
  open("[0, -20, 0]");
  // Both ends are raised to 3 m so that the strong sag stays above the ground. The last point is
  // still at 3 - 2.025 = 0.975, and the line therefore keeps all 10 points.
  w.object("Hand").placement().setPosition({0, 3, 0});
  w.object("Carried").placement().setPosition({2, 3, 0});
  hand().DrawTrajectory(&w.object("Carried"));
  ASSERT_EQ(line().pointCount(), 10);
  expectNear(line().point(0), {0, 3, 0});
  // Without gravity point 8 (t = 0.4) would lie on the carried object.
  expectNear(line().point(8), {2, 3 - 0.5f * 20 * 0.16f, 0});
  // Points lie 0.05 s apart and the start speed covers the gap to the carried object in 0.4 s,
  // here 2 / 0.4 = 5 m/s. Point 9 is at t = 0.45, so x = 5 * 0.45 = 2.25, a little beyond the
  // object.
  expectNear(line().point(9), {2.25f, 3 - 0.5f * 20 * 0.2025f, 0});
}

TEST_F(Lines, TheHandLineEndsAtTheFirstPointBelowTheGround) {
  open();
  w.object("Hand").placement().setPosition({0, 0.5f, 0});
  // The speed is (-1.9 - 0.5) / 0.4 = -6 m/s. Point 1 (t = 0.05) is at about 0.19 and point 2 (t =
  // 0.1) at about -0.15, so the line stops there and keeps that point, which makes 3.
  w.object("Carried").placement().setPosition({2, -1.9f, 0});  // falls 6 m/s: point 2 is the first below 0
  hand().DrawTrajectory(&w.object("Carried"));
  ASSERT_EQ(line().pointCount(), 3);
  EXPECT_LT(line().point(2).y, 0);
  EXPECT_GE(line().point(1).y, 0);
}

TEST_F(Lines, ResetLineThenDrawTrajectoryDrawsTheWholeLineAgain) {
  open();
  // With the scene's own positions the lowest point is 1 - 0.5 * 9.81 * 0.2025, about 0.007, only
  // just above the ground. Lowering the hand or raising the gravity would shorten the line and
  // break the count of 10 below.
  hand().DrawTrajectory(&w.object("Carried"));
  hand().ResetLine();
  EXPECT_EQ(line().pointCount(), 0);
  hand().DrawTrajectory(&w.object("Carried"));
  EXPECT_EQ(line().pointCount(), 10);
}

TEST_F(Lines, TheFlightLineHas100PointsATenthOfASecondApartUntilItMeetsTheGround) {
  open();
  auto& flight = *w.object("Line").behaviour<game::TrajectoryRenderer>();
  // The start is this high so that the ground never cuts the line: at t = 9.9 s the point is still
  // at about 217 m.
  flight.showTrajectory({0, 500, 0}, {1, 20, 0});
  EXPECT_EQ(line().pointCount(), 100);
  EXPECT_NEAR(line().point(99).x, 9.9f, 1e-4);
  // The tolerance is wider than for x because floats of this size carry a larger rounding error.
  EXPECT_NEAR(line().point(99).y, 500 + 20 * 9.9f - 0.5f * 9.81f * 9.9f * 9.9f, 1e-3);
  flight.showTrajectory({0, 10, 0}, {1, 0, 0});
  // At t = 1.4 s the height is 10 - 9.61 = 0.39, at 1.5 s it is 10 - 11.04 = -1.04. Point 15 is
  // the last one, and counting point 0 that makes 16.
  EXPECT_EQ(line().pointCount(), 16);  // t = 1.5 s is the first below 0
  expectNear(line().point(10), {1, 10 - 0.5f * 9.81f, 0});
}

// ---- the outline ----

std::string outlined(const std::string& outlineFields, const std::string& more = "") {
  // The outline fields are pasted straight after the class name, so a non-empty text must begin
  // with a comma. Handle is inactive from the start, which lets a test check that the outline
  // reaches inactive children too.
  return R"({"objects": [
    {"name": "Barrel", "parts": [{"type": "MeshRenderer", "mesh": "box", "materials": [{"shader": "Lit"}]}],
     "behaviours": [{"class": "Outline")" +
         outlineFields + R"(}],
     "children": [{"name": "Lid", "parts": [{"type": "MeshRenderer", "mesh": "cylinder"}],
                   "children": [{"name": "Handle", "active": false, "parts": [{"type": "MeshRenderer", "mesh": "cone"}]}]}]})" +
         more + "]}";
}

struct Outlines : ::testing::Test {
  test::GameWorld w;
  game::Outline& outline(const char* path = "Barrel") { return *w.object(path).behaviour<game::Outline>(); }
  // Dereferences the outline's own material, so it may only be called once open() has run a frame
  // and the outline has made its copies.
  eng::Material& fill() { return *outline().outlineFillMaterial(); }
  eng::Material& mask() { return *outline().outlineMaskMaterial(); }
  void open(const std::string& fields, const std::string& more = "") {
    w.loadText(outlined(fields, more));
    w.frame();
  }
};

TEST_F(Outlines, MakesItsOwnCopiesOfTheTwoMaterialsAndAddsThemToEveryRendererWhileEnabled) {
  open("");
  ASSERT_TRUE(outline().outlineMaskMaterial());
  EXPECT_EQ(mask().name(), "OutlineMask (Instance)");
  EXPECT_EQ(fill().name(), "OutlineFill (Instance)");
  EXPECT_EQ(mask().shader(), "OutlineMask");
  EXPECT_EQ(fill().shader(), "OutlineFill");
  auto* render = w.scene().system<eng::RenderSystem>();
  // The fill must be a separate object from the one the render system hands out by path. Otherwise
  // a change of colour on one outline would show on every object that uses the shared material.
  EXPECT_NE(&fill(), render->material("Materials/OutlineFill").get());
  const char* renderers[] = {"Barrel", "Barrel/Lid", "Barrel/Lid/Handle"};
  for (const char* path : renderers) {
    auto& r = *w.object(path).part<eng::MeshRenderer>();
    EXPECT_TRUE(r.hasMaterial(&mask())) << path;
    EXPECT_TRUE(r.hasMaterial(&fill())) << path;
  }
  // One Lit material of its own plus the mask and the fill.
  EXPECT_EQ(w.object("Barrel").part<eng::MeshRenderer>()->materials.size(), 3u);
  // Deactivating the barrel has to take the materials off the children's renderers as well, and
  // activating it again must give 3 materials, not 5.
  w.object("Barrel").setActive(false);
  for (const char* path : renderers) EXPECT_FALSE(w.object(path).part<eng::MeshRenderer>()->hasMaterial(&fill())) << path;
  EXPECT_EQ(w.object("Barrel").part<eng::MeshRenderer>()->materials.size(), 1u);
  w.object("Barrel").setActive(true);
  EXPECT_EQ(w.object("Barrel").part<eng::MeshRenderer>()->materials.size(), 3u);
}

TEST_F(Outlines, ACopyOfAnOutlinedObjectDrawsOnlyItsOwnOutline) {
  open("");
  // The barrel already wears its mask and fill when it is copied. A copy that kept those and added
  // its own pair would end up with 5 materials.
  eng::SceneObject& copy = w.scene().instantiate(w.object("Barrel"), eng::Vec3{3, 0, 0});
  w.frame();
  auto& own = *copy.behaviour<game::Outline>();
  auto& materials = copy.part<eng::MeshRenderer>()->materials;
  ASSERT_EQ(materials.size(), 3u);
  // The order matters here too: the mask comes before the fill, both after the object's own
  // material.
  EXPECT_EQ(materials[1], own.outlineMaskMaterial());
  EXPECT_EQ(materials[2], own.outlineFillMaterial());
}

TEST_F(Outlines, TheLooksNormalGrabbedAndBackAppliedInTheFrameAfterTheChange) {
  open(R"(, "outlineColor": [1, 0, 0, 1], "outlineWidth": 6)");
  EXPECT_EQ(fill().color("_OutlineColor"), (eng::ColorRGBA{1, 0, 0, 1}));
  EXPECT_EQ(fill().getFloat("_OutlineWidth"), 6);
  // The call only requests the new look, so the material still has the old width until the next
  // frame applies it.
  outline().changewidth();
  EXPECT_EQ(fill().getFloat("_OutlineWidth"), 6);
  w.frame();
  EXPECT_EQ(fill().color("_OutlineColor"), eng::ColorRGBA::white());
  EXPECT_EQ(fill().getFloat("_OutlineWidth"), 10);
  EXPECT_EQ(w.log().countText("changed"), 1u);
  outline().backwidth();
  w.frame();
  EXPECT_EQ(fill().color("_OutlineColor"), (eng::ColorRGBA{1, 0, 0, 1}));
  EXPECT_EQ(fill().getFloat("_OutlineWidth"), 6);
}

TEST_F(Outlines, AGrabWithChangedGrabnum2ShowsTheTargetLook) {
  // The same call as for a normal grab, but the value 2 picks the changed colour and width 15
  // instead of white and 10, and writes no "changed" to the log.
  open(R"(, "changedgrabnum": 2, "outlineChangedColor": [0, 1, 0, 1])");
  outline().changewidth();
  w.frame();
  EXPECT_EQ(fill().color("_OutlineColor"), (eng::ColorRGBA{0, 1, 0, 1}));
  EXPECT_EQ(fill().getFloat("_OutlineWidth"), 15);
  EXPECT_FALSE(w.log().containsText("changed"));
}

TEST_F(Outlines, TheAccessorsApplyTheLookAgainInTheNextFrame) {
  open("");
  outline().setOutlineWidth(7);
  outline().setOutlineColor({0, 0, 1, 1});
  // The setters store the value and raise this flag; the frame that follows writes it into the
  // material.
  EXPECT_TRUE(outline().needsUpdate());
  w.frame();
  EXPECT_EQ(fill().getFloat("_OutlineWidth"), 7);
  EXPECT_EQ(fill().color("_OutlineColor"), (eng::ColorRGBA{0, 0, 1, 1}));
  outline().setOutlineMode(game::Outline::Mode::OutlineHidden);
  w.frame();
  EXPECT_EQ(fill().getFloat("_ZTest"), 5);
}

// One row per outline mode: the depth test of each material and the fill's width before and after
// changewidth().
struct ModeRow {
  const char* mode;
  float maskZTest;
  float fillZTest;
  float normalWidth;
  float grabbedWidth;
};

class OutlineModes : public Outlines, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(OutlineModes, SetTheDepthTestsAndTheWidthOfEveryLook) {
  const ModeRow& m = GetParam();
  // The raw string ends with an opening quote, and the last piece closes it after the mode's name.
  open(std::string(R"(, "outlineWidth": 6, "outlineMode": ")") + m.mode + "\"");
  EXPECT_EQ(mask().getFloat("_ZTest"), m.maskZTest);
  EXPECT_EQ(fill().getFloat("_ZTest"), m.fillZTest);
  EXPECT_EQ(fill().getFloat("_OutlineWidth"), m.normalWidth);
  outline().changewidth();
  w.frame();
  EXPECT_EQ(fill().getFloat("_OutlineWidth"), m.grabbedWidth);
  // The grabbed look may change the width but must leave the mode's depth test as it was.
  EXPECT_EQ(fill().getFloat("_ZTest"), m.fillZTest);
}

// The scene sets width 6, which the first four modes show, with 10 when grabbed. SilhouetteOnly
// forces the width to 0 in both looks.
INSTANTIATE_TEST_SUITE_P(Table, OutlineModes,
                         ::testing::Values(ModeRow{"OutlineAll", 8, 8, 6, 10}, ModeRow{"OutlineVisible", 8, 4, 6, 10},
                                           ModeRow{"OutlineHidden", 8, 5, 6, 10},
                                           ModeRow{"OutlineAndSilhouette", 4, 8, 6, 10},
                                           ModeRow{"SilhouetteOnly", 4, 5, 0, 0}));

TEST_F(Outlines, EachMeshGetsItsSmoothedNormalsOnceAndBakedOnesWhereTheyArePrecomputed) {
  const std::size_t boxVertices = eng::makeBuiltInMesh("box").vertexCount();
  std::string up = "[";
  // Builds one upward normal per vertex, with a comma before each but the first, since the baked
  // list has to match the mesh's vertex count.
  for (std::size_t i = 0; i < boxVertices; ++i) up += std::string(i ? ", " : "") + "[0, 1, 0]";
  up += "]";
  // A baked outline first, then a plain one on the same mesh: the mesh keeps the baked normals.
  w.loadText(R"({"objects": [
    {"name": "Baked", "parts": [{"type": "MeshRenderer", "mesh": "box"}],
     "behaviours": [{"class": "Outline", "precomputeOutline": true, "bakeKeys": ["box"], "bakeValues": [)" +
             up + R"(]}]},
    {"name": "Plain", "parts": [{"type": "MeshRenderer", "mesh": "box"}], "behaviours": [{"class": "Outline"}]},
    {"name": "Ball", "parts": [{"type": "MeshRenderer", "mesh": "sphere"}], "behaviours": [{"class": "Outline"}]}]})");
  w.frame();
  auto* render = w.scene().system<eng::RenderSystem>();
  const auto& box = render->mesh("box")->uv[eng::Mesh::kSmoothNormalChannel];
  ASSERT_EQ(box.size(), boxVertices);
  // Normals computed from a box would not all point up, so this fails if the plain outline
  // overwrote the baked ones.
  for (eng::Vec3 n : box) EXPECT_EQ(n, (eng::Vec3{0, 1, 0}));
  const auto& ball = *render->mesh("sphere");
  // Nothing was baked for the sphere, so its channel must equal what the smoothing function gives
  // for the same mesh.
  EXPECT_EQ(ball.uv[eng::Mesh::kSmoothNormalChannel], eng::smoothedNormals(ball));
}

}  // namespace
