// Line marks (LineMark): the runner's trail and the mouse's strokes, as lines copied from the
// template.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/RenderParts.h"
#include "engine/render/ViewCamera.h"
#include "game/proto/LineMark.h"
#include "support/Census.h"
#include "support/GameWorld.h"
#include "support/Pointer.h"

namespace {
using eng::InputEvent;
using eng::Vec3;

// The main camera at the origin looks along +z; the runner stands 10 m ahead; the line template
// Ink (white, 0.05 wide) waits at (1, 2, 3); the marker is turned 30 degrees about Y.
const char* kScene = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "parts": [{"type": "ViewCamera"}]},
  {"name": "Runner", "position": [0, 0, 10], "euler": [0, 45, 0]},
  {"name": "Ink", "position": [1, 2, 3], "parts": [{"type": "LinePath", "width": 0.05}]},
  {"name": "Marker", "euler": [0, 30, 0], "behaviours": [{"class": "LineMark", "obs": "Ink", "run": "Runner"}]}]})";

struct LineMarks : ::testing::Test {
  test::GameWorld w;
  void SetUp() override {
    w.loadText(kScene);
    w.frame();
  }
  game::LineMark& mark() { return *w.object("Marker").behaviour<game::LineMark>(); }
  eng::LinePath& line() { return *mark().currentLine()->part<eng::LinePath>(); }
  eng::Placement& runner() { return w.object("Runner").placement(); }
  std::vector<eng::SceneObject*> lines() { return test::named(w.scene(), "Ink(Clone)"); }
};

TEST_F(LineMarks, TheFirstLineStartsAtTheRunnerAndARunnerStandingStillAddsNoPoints) {
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(mark().currentLine(), lines()[0]);
  EXPECT_EQ(lines()[0]->placement().position(), (Vec3{0, 0, 10}));
  EXPECT_LT(eng::angle(lines()[0]->placement().rotation(), runner().rotation()), 0.01f);
  w.frames(30);
  EXPECT_EQ(line().pointCount(), 0);
  EXPECT_EQ(mark().points(), 0);
}

TEST_F(LineMarks, EveryFrameTheRunnerMovedAddsWhereItIs) {
  for (int i = 1; i <= 4; ++i) {
    runner().setPosition({0.5f * static_cast<float>(i), 0, 10});
    w.frame();
    w.frame();  // standing still for a frame
  }
  ASSERT_EQ(line().pointCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(line().point(i), (Vec3{0.5f * static_cast<float>(i + 1), 0, 10}));
}

TEST_F(LineMarks, APressStartsABlueToRedLineOfTheMouseStrokeAndLeavesTheOldOne) {
  runner().setPosition({1, 0, 10});
  w.frame();
  eng::SceneObject* first = mark().currentLine();
  test::queuePointer(w, InputEvent::Kind::PointerDown, {0.25f, 0.5f});
  w.frame();
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_NE(mark().currentLine(), first);
  EXPECT_EQ(first->part<eng::LinePath>()->pointCount(), 1);  // the old line stays as it was
  eng::SceneObject& stroke = *mark().currentLine();
  EXPECT_EQ(stroke.placement().position(), (Vec3{1, 2, 3}));  // the template's own place
  EXPECT_LT(eng::angle(stroke.placement().rotation(), eng::Quat::euler(0, 30, 0)), 0.01f);
  EXPECT_EQ(line().startColor, (eng::ColorRGBA{0, 0, 1, 1}));
  EXPECT_EQ(line().endColor, (eng::ColorRGBA{1, 0, 0, 1}));
  EXPECT_EQ(line().startWidth, 0.2f);
  EXPECT_EQ(line().endWidth, 0.1f);
  // Held, every frame adds the point under the mouse 15 units in front of the camera.
  for (float x : {0.3f, 0.35f, 0.4f}) {
    test::queuePointer(w, InputEvent::Kind::PointerMove, {x, 0.5f});
    w.frame();
  }
  ASSERT_EQ(line().pointCount(), 4);
  const eng::ViewCamera& cam = *eng::mainCamera(w.scene());
  EXPECT_LT(distance(line().point(0), cam.screenToWorld(0.25f * 1080, 960, 15)), 1e-4f);
  EXPECT_LT(distance(line().point(3), cam.screenToWorld(0.4f * 1080, 960, 15)), 1e-4f);
  EXPECT_NEAR(line().point(3).z, 15, 1e-4f);
  // Let go: no more points.
  test::queuePointer(w, InputEvent::Kind::PointerUp, {0.4f, 0.5f});
  w.frames(5);
  EXPECT_EQ(line().pointCount(), 4);
}

TEST_F(LineMarks, ARunnerMovingDuringAStrokeAddsToTheSameLine) {
  test::queuePointer(w, InputEvent::Kind::PointerDown, {0.5f, 0.5f});
  w.frame();
  const int before = line().pointCount();
  runner().setPosition({-2, 0, 10});
  w.frame();
  EXPECT_EQ(line().pointCount(), before + 2);
  EXPECT_EQ(line().point(before), (Vec3{-2, 0, 10}));
}

}  // namespace
