// The playground's own pieces: choosing a corner, the range's targets, the runner on its loop,
// the pointer-aimed camera, and things that come and go; and what every prototype it shows tells
// the people who write its scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimController.h"
#include "engine/content/Registry.h"
#include "engine/core/ObjectLimit.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"
#include "game/proto/Playground.h"
#include "game/proto/Register.h"
#include "game/proto/RangeTarget.h"
#include "game/proto/TrackRunner.h"
#include "support/Census.h"
#include "support/GameWorld.h"
#include "support/Pointer.h"

namespace {
using eng::InputEvent;
using eng::Vec3;

TEST(Playground, ShowsOneCornerAtATimeWithItsTabHighlightedAndTheCursorBack) {
  test::GameWorld w;
  w.loadText(R"({"objects": [
    {"name": "A", "children": [{"name": "Cam", "tag": "MainCamera", "parts": [{"type": "ViewCamera"}]}]},
    {"name": "B", "children": [{"name": "Cam", "tag": "MainCamera", "parts": [{"type": "ViewCamera"}]}]},
    {"name": "C"},
    {"name": "Tabs", "parts": [{"type": "Canvas"}], "children": [
      {"name": "TabA", "parts": [{"type": "UiRect"}, {"type": "Image"}]},
      {"name": "TabB", "parts": [{"type": "UiRect"}, {"type": "Image"}]},
      {"name": "TabC", "parts": [{"type": "UiRect"}, {"type": "Image"}]}]},
    {"name": "Playground", "behaviours": [{"class": "playground", "corners": ["A", "B", "C"],
      "tabs": ["Tabs/TabA", "Tabs/TabB", "Tabs/TabC"], "tabColor": "#000000", "chosenTabColor": "#ff0000", "first": 1}]}]})");
  w.frame();
  auto active = [&] {
    std::string s;
    for (const char* c : {"A", "B", "C"}) s += w.object(c).activeSelf() ? c : "-";
    return s;
  };
  auto tab = [&](const char* t) { return w.object(std::string("Tabs/") + t).part<eng::Image>()->color.r; };
  EXPECT_EQ(active(), "-B-");
  EXPECT_EQ(tab("TabB"), 1);
  EXPECT_EQ(tab("TabA"), 0);
  auto& p = *w.object("Playground").behaviour<game::Playground>();
  w.runtime->input().cursorVisible = false;
  p.Show(0);
  EXPECT_EQ(active(), "A--");
  EXPECT_EQ(tab("TabA"), 1);
  EXPECT_EQ(tab("TabB"), 0);
  EXPECT_TRUE(w.runtime->input().cursorVisible);
  // The corner shown holds the main camera, whichever was shown before.
  EXPECT_EQ(eng::mainCamera(w.scene()), w.object("A/Cam").part<eng::ViewCamera>());
  p.Show(3);
  p.Show(-1);
  EXPECT_EQ(active(), "A--");
  EXPECT_EQ(p.shown(), 0);
  // Leaving the playground gives the cursor back too.
  w.runtime->input().cursorVisible = false;
  w.loadText(R"({"objects": []})");
  EXPECT_TRUE(w.runtime->input().cursorVisible);
}

// A target that swings down on "hit" and a bullet that flies into it.
std::string rangeScene(const char* bulletTag) {
  // Without gravity the shot flies straight along z at 10 m/s. The target's near face is at 5 -
  // 0.2 = 4.8 and the shot's radius is 0.1, so they touch when its centre reaches 4.7, about 0.47
  // s after the start. The tag is spliced in so that the same flight can be tried with and without
  // the Bullet tag.
  return std::string(R"({"settings": {"gravity": [0, 0, 0]}, "objects": [
    {"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [{"name": "Score", "parts": [{"type": "UiRect"}, {"type": "TextLabel"}]}]},
    {"name": "Target", "position": [0, 0, 5], "parts": [{"type": "PhysicsBody", "isKinematic": true},
      {"type": "BoxCollider", "size": [1, 1, 0.4]},
      {"type": "AnimController", "parameters": {"hit": "trigger"}, "states": [{"name": "Up"}, {"name": "Down"}], "initial": "Up",
       "transitions": [{"from": "Up", "to": "Down", "when": [{"trigger": "hit"}]}]}],
     "behaviours": [{"class": "rangeTarget", "anim": "Target", "scoreText": "Canvas/Score", "points": 2, "downFor": 1}]},
    {"name": "Shot", "tag": ")") + bulletTag + R"(", "position": [0, 0, 0], "parts": [{"type": "PhysicsBody", "mass": 0.05, "velocity": [0, 0, 10]},
      {"type": "SphereCollider", "radius": 0.1}]}]})";
}

TEST(RangeTarget, ABulletKnocksItDownAndScoresOnceWhileItIsDown) {
  test::GameWorld w;
  w.loadText(rangeScene("Bullet"));
  w.run(0.6);
  auto& target = *w.object("Target").behaviour<game::RangeTarget>();
  EXPECT_TRUE(target.isDown());
  EXPECT_EQ(w.object("Target").part<eng::AnimController>()->state(), "Down");
  EXPECT_EQ(w.object("Canvas/Score").part<eng::TextLabel>()->text, "HITS 2");
  // A second bullet while it is down counts nothing; once up, it scores again.
  auto again = [&] {
    eng::SceneObject& shot = w.object("Shot");
    shot.placement().setPosition({0, 0, 0});
    shot.part<eng::PhysicsBody>()->setVelocity({0, 0, 10});
  };
  again();
  w.run(0.3);
  EXPECT_EQ(target.tally(), 2);
  w.run(0.7);
  EXPECT_FALSE(target.isDown());
  again();
  w.run(0.6);
  EXPECT_EQ(target.tally(), 4);
  EXPECT_EQ(w.object("Canvas/Score").part<eng::TextLabel>()->text, "HITS 4");
}

TEST(RangeTarget, OnlyBulletsCount) {
  test::GameWorld w;
  w.loadText(rangeScene("Untagged"));
  w.run(0.6);
  EXPECT_FALSE(w.object("Target").behaviour<game::RangeTarget>()->isDown());
  EXPECT_EQ(w.object("Canvas/Score").part<eng::TextLabel>()->text, "");
}

// The loop is a square with 4 m sides that ends where the runner starts, at the origin. At 2 m/s,
// 1 s gives 2 m along the first side, and 3 s gives 6 m, which is 2 m up the second side.
TEST(TrackRunner, RunsRoundItsLoopFacingWhereItGoesAndStandsWhileTheLeftButtonIsHeldIfAsked) {
  for (bool stops : {false, true}) {
    test::GameWorld w;
    w.loadText(std::string(R"({"objects": [{"name": "Runner", "parts": [{"type": "AnimController", "parameters": {"run": false}}],
      "behaviours": [{"class": "trackRunner", "anim": "Runner", "speed": 2, "points": [[4, 0, 0], [4, 0, 4], [0, 0, 4], [0, 0, 0]],
                      "stopWhileDrawing": )") + (stops ? "true" : "false") + "}]}]}");
    eng::Placement& p = w.object("Runner").placement();
    w.run(1.0);
    EXPECT_LT(distance(p.position(), Vec3{2, 0, 0}), 0.05f) << stops;
    EXPECT_LT(distance(p.forward(), Vec3{1, 0, 0}), 1e-4f);
    EXPECT_TRUE(w.object("Runner").part<eng::AnimController>()->getBool("run"));
    w.run(2.0);  // round the first corner: 6 m along the loop
    EXPECT_LT(distance(p.position(), Vec3{4, 0, 2}), 0.05f) << stops;
    EXPECT_LT(distance(p.forward(), Vec3{0, 0, 1}), 1e-4f);
    // No release is ever queued, so the button stays down to the end of the pass. A runner that
    // stops holds its place at 6 m, while the other goes on to the corner at 8 m.
    test::queuePointer(w, InputEvent::Kind::PointerDown, {0.5f, 0.5f});
    w.run(1.0);
    EXPECT_LT(distance(p.position(), stops ? Vec3{4, 0, 2} : Vec3{4, 0, 4}), 0.05f) << stops;
    EXPECT_EQ(w.object("Runner").part<eng::AnimController>()->getBool("run"), !stops);
    w.run(7.0);  // the loop is 16 m: once round and 6 m on
    // Both cases expect the same point for different reasons: one runner never left it, the other
    // has covered 8 + 14 = 22 m, which is 16 + 6.
    EXPECT_LT(distance(p.position(), stops ? Vec3{4, 0, 2} : Vec3{4, 0, 2}), 0.1f) << stops;
  }
}

// The pointer's offset from the screen's centre, doubled, scales each range, and the result is
// added to the camera's starting angles. At (0.25, 0.75) the yaw is -0.5 * 20 = -10 and the pitch
// is 5 - 0.5 * 10 = 0, since a higher pointer looks up and up is negative pitch.
TEST(PointerAim, TurnsTheCameraByWhereThePointerIsOnTheScreen) {
  test::GameWorld w;
  w.loadText(R"({"objects": [{"name": "Eye", "euler": [5, 0, 0], "parts": [{"type": "ViewCamera"}],
    "behaviours": [{"class": "pointerAim", "yawRange": 20, "pitchRange": 10, "smoothness": 0.05}]}]})");
  // Angles as -180..180.
  auto angles = [&] {
    const Vec3 e = w.object("Eye").placement().localEulerAngles();
    // Adding 540 (360 + 180) keeps the argument of fmod positive for negative angles too. For
    // example 350 becomes 890, leaves 170, and gives -10.
    auto wrap = [](float a) { return std::fmod(a + 540.0f, 360.0f) - 180.0f; };
    return Vec3{wrap(e.x), wrap(e.y), wrap(e.z)};
  };
  w.run(0.5);  // the pointer has not moved yet (it rests in a corner): straight ahead
  EXPECT_NEAR(angles().x, 5, 0.01f);
  EXPECT_NEAR(angles().y, 0, 0.01f);
  test::queuePointer(w, InputEvent::Kind::PointerMove, {0.5f, 0.5f});
  w.run(0.5);
  EXPECT_NEAR(angles().x, 5, 0.01f);
  EXPECT_NEAR(angles().y, 0, 0.01f);
  test::queuePointer(w, InputEvent::Kind::PointerMove, {1.0f, 0.0f});  // bottom right
  w.frame();
  EXPECT_LT(angles().y, 19);  // it glides
  w.run(1.0);
  EXPECT_NEAR(angles().y, 20, 0.05f);
  EXPECT_NEAR(angles().x, 15, 0.05f);  // down by 10 more
  test::queuePointer(w, InputEvent::Kind::PointerMove, {0.25f, 0.75f});
  w.run(1.0);
  EXPECT_NEAR(angles().y, -10, 0.05f);
  EXPECT_NEAR(angles().x, 0, 0.05f);
}

// Copies come at 0.5, 1.5 and 2.5 s and each lives 1.5 s, so the first goes at 2.0 s and the
// second at 3.0 s. The counts are taken about 0.1 s away from these moments so that frame rounding
// cannot tip them.
TEST(Spawning, CopiesComeEverySoOftenAndGoAfterTheirLifetime) {
  test::GameWorld w;
  // The original waits on a switched-off shelf; its copies are roots of their own, and live.
  w.loadText(R"({"objects": [
    {"name": "Shelf", "active": false, "children": [{"name": "Balloon", "behaviours": [{"class": "lifetime", "seconds": 1.5}]}]},
    {"name": "Stand", "position": [3, 1, 2], "euler": [0, 90, 0],
     "behaviours": [{"class": "spawnEvery", "original": "Shelf/Balloon", "every": 1, "firstAfter": 0.5}]}]})");
  auto count = [&] { return test::countNamed(w.scene(), "Balloon(Clone)"); };
  w.run(0.4);
  EXPECT_EQ(count(), 0u);
  w.run(0.2);
  ASSERT_EQ(count(), 1u);
  // Use this reference only before the next run: the copy is gone at 2.0 s. It must stand where
  // the spawner stands and be turned like it, not like the original on its shelf.
  const eng::SceneObject& first = *test::named(w.scene(), "Balloon(Clone)")[0];
  EXPECT_EQ(first.placement().position(), (Vec3{3, 1, 2}));
  EXPECT_LT(eng::angle(first.placement().rotation(), eng::Quat::euler(0, 90, 0)), 0.01f);
  EXPECT_TRUE(first.activeInHierarchy());
  w.run(1.0);  // 1.6 s: a second one came
  EXPECT_EQ(count(), 2u);
  w.run(0.5);  // 2.1 s: the first went at 2.0
  EXPECT_EQ(count(), 1u);
  w.run(0.5);  // 2.6 s: a third came at 2.5
  EXPECT_EQ(count(), 2u);
}

TEST(Spawning, ASpawnerCopyingItselfStopsAtTheSceneLimitWithOneErrorNamingItAndTheGameGoesOn) {
  test::GameWorld w;
  // Each copy copies itself in its turn: twice as many every few frames.
  w.loadText(R"({"objects": [
    {"name": "Breeder", "behaviours": [{"class": "spawnEvery", "original": "Breeder", "every": 0.05, "firstAfter": 0.05}]},
    {"name": "Bystander", "behaviours": [{"class": "spawnEvery", "original": "Bystander", "every": 10, "firstAfter": 2.5}]}]})");
  w.run(2.0);
  EXPECT_LE(w.scene().objectCount(), eng::kMaxLiveObjects);
  EXPECT_GT(w.scene().objectCount(), eng::kMaxLiveObjects / 2);
  std::vector<std::string> errors;
  for (const eng::LogEntry& e : w.log().entries())
    if (e.event == "error") errors.push_back(e.message);
  ASSERT_EQ(errors.size(), 1u);
  for (const char* named : {"Breeder", "spawnEvery", "hook spawn", "at most 100000"})
    EXPECT_NE(errors[0].find(named), std::string::npos) << errors[0];
  // The game goes on: frames run, and what asks for more is refused quietly from then on.
  const std::size_t before = w.scene().objectCount();
  w.run(0.5);
  EXPECT_LE(w.scene().objectCount(), eng::kMaxLiveObjects);
  EXPECT_GE(w.scene().objectCount(), before - 1);
  EXPECT_EQ(w.log().errorCount(), 1u);
}

// Every field of every prototype says what it means (the hint --describe prints).
TEST(Prototypes, EveryFieldCarriesAHint) {
  eng::Registry r;
  game::registerProto(r);
  const std::vector<std::string> names = r.classNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names)
    for (const eng::FieldInfo& f : r.find(name)->fields) EXPECT_FALSE(f.hint.empty()) << name << "." << f.name;
}

}  // namespace
