// The grab-and-throw controller GrabUP on a small field: its gate, the grab permission, the grab
// and the carry (lift, doubled screen y, depth, player turn, keys, power bar, aim feedback), the
// release, a pause, a second finger, an object destroyed while held, and the 2D mode.
#include <gtest/gtest.h>

#include <any>
#include <typeindex>

#include "GrabScene.h"
#include "engine/anim/AnimController.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/media/ParticleEffect.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/RenderParts.h"
#include "game/GameSetup.h"
#include "game/throwing/AimMarker.h"
#include "game/throwing/AimTargets.h"
#include "game/throwing/GrabController.h"
#include "game/throwing/GrabTuning.h"
#include "game/throwing/Outline.h"
#include "game/throwing/PowerBar.h"

namespace {
using namespace grabtest;

// The camera's view at depth d: a pointer at x = 0.75 of the screen lies this far right of the middle.
constexpr float kRightPerDepth = 0.5f * 0.57735027f * (1080.0f / 1920.0f);

class Grab : public ::testing::Test {
 protected:
  test::GameWorld w;

  void open(const std::string& barrelExtra = "") {
    w.loadText(battleField(barrelExtra));
    w.frame();  // GrabUP's begin switches grabbing off
    w.prefs->setFloat("GrabUpTrue", 1);
  }
  game::GrabController& grab() { return *w.object("Grabber").behaviour<game::GrabController>(); }
  eng::SceneObject& barrel() { return w.object("Barrel"); }
  eng::PhysicsBody& body() { return *barrel().part<eng::PhysicsBody>(); }
  eng::Vec3 barrelAt() { return barrel().placement().position(); }
  float key(const char* k) { return w.prefs->getFloat(k); }
  bool transport(const char* anim) { return w.object(anim).part<eng::AnimController>()->getBool("transport"); }

  // Presses on the barrel and holds for a few frames (by default past the carry's ease, 0.4 s).
  void grabBarrel(int frames = 30) {
    pointerDown(w, 0.5f, 0.25f);
    w.frames(frames);
  }
};

TEST_F(Grab, BeginSwitchesGrabbingOffAndTheHintsBack) {
  w.prefs->setFloat("GrabUpTrue", 1);
  w.prefs->setFloat("TutorialNum", 1);
  w.loadText(battleField());
  w.frame();
  EXPECT_EQ(key("GrabUpTrue"), 0);
  EXPECT_EQ(key("TutorialNum"), 0);
}

TEST_F(Grab, WhileGrabbingIsOffNothingRunsNotEvenTheResetOfThePermission) {
  open();
  pointerDown(w, 0.5f, 0.5f);  // on the ground: the permission goes
  w.frame();
  EXPECT_EQ(grab().permission(), 0);
  w.prefs->setFloat("GrabUpTrue", 0);
  pointerUp(w);
  w.frame();
  EXPECT_EQ(grab().permission(), 0);
  // So the next press, even straight onto the barrel, grabs nothing.
  w.prefs->setFloat("GrabUpTrue", 1);
  grabBarrel();
  EXPECT_EQ(grab().carried(), nullptr);
  pointerUp(w);
  w.frame();
  grabBarrel();
  EXPECT_EQ(grab().carried(), &barrel());
}

TEST_F(Grab, APressThatStartsOnTheGroundGrabsNothingUntilTheFingerIsLifted) {
  open();
  pointerDown(w, 0.5f, 0.5f);
  w.frame();
  pointerMove(w, 0.5f, 0.25f);
  w.frames(5);
  EXPECT_EQ(grab().carried(), nullptr);
  EXPECT_EQ(key("touchnum"), 0);
  pointerUp(w);
  w.frame();
  EXPECT_EQ(grab().permission(), 1);
  grabBarrel();
  EXPECT_EQ(grab().carried(), &barrel());
}

TEST_F(Grab, APressThatStartsOnTheSkyGrabsWhatItSlidesOnto) {
  open();
  pointerDown(w, 0.5f, 0.95f);
  w.frame();
  EXPECT_EQ(grab().permission(), 1);
  pointerMove(w, 0.5f, 0.25f);
  w.frames(3);
  EXPECT_EQ(grab().carried(), &barrel());
}

TEST_F(Grab, TheGrabLiftsTheBodyWithoutGravityAndSwitchesTheAimFeedbackOn) {
  open();
  grabBarrel(1);
  EXPECT_LT(barrelAt().y, 1.5f) << "the carry starts where the barrel lay, under the finger";
  EXPECT_FLOAT_EQ(body().mass(), 0.000001f);
  EXPECT_FALSE(body().useGravity());
  EXPECT_TRUE(body().freezeRotation());
  EXPECT_FLOAT_EQ(grab().savedMass(), 2);
  EXPECT_TRUE(w.object("Barrel/Cross").activeSelf());
  EXPECT_TRUE(w.object("Barrel/Sphere").activeSelf());
  EXPECT_TRUE(barrel().behaviour<game::AimMarker>()->isItGrabbed);
  EXPECT_EQ(barrel().behaviour<game::AimTargets>()->checknumber(), 0);
  EXPECT_EQ(key("TutorialNum"), 1);
  EXPECT_EQ(key("touchnum"), 1);
  EXPECT_EQ(key("pyramidCheck"), 0);
  EXPECT_TRUE(w.object("Player/Hand").part<eng::ParticleEffect>()->isPlaying());
  EXPECT_TRUE(transport("Player/Boy"));
  EXPECT_TRUE(transport("Player/Girl"));
  EXPECT_GE(w.object("HandLine").part<eng::LinePath>()->pointCount(), 2) << "the hand line, to the barrel";
  w.frame();  // the grabbed look, from the frame after the grab
  EXPECT_FLOAT_EQ(barrel().behaviour<game::Outline>()->outlineFillMaterial()->getFloat("_OutlineWidth"), 10);
  EXPECT_TRUE(w.log().containsText("changed"));
}

// From where it lay the barrel eases in a moment to its height (lifted by `height`) and to where
// twice the finger's y points: it rises and travels at once and settles, never past the place.
TEST_F(Grab, TheCarryEasesFromWhereTheThingLayToItsHeightInAMoment) {
  open();
  pointerDown(w, 0.5f, 0.25f);
  std::vector<eng::Vec3> path;
  for (int i = 0; i < 36; ++i) {
    w.frame();
    path.push_back(barrelAt());
  }
  const eng::Vec3 lay{0, 0.5f, -2.7f};
  EXPECT_GT(path[3].y, lay.y + 0.2f) << "it rises at once";
  EXPECT_LT(path[3].y, 2.5f) << "but does not jump to its height";
  const float eased = static_cast<float>(game::grabTuning::kEaseSeconds * 60);
  EXPECT_GT(path[static_cast<std::size_t>(eased / 2)].y, 2.5f) << "most of the way half way through the ease";
  for (std::size_t i = 1; i < path.size(); ++i) {
    EXPECT_GE(path[i].y, path[i - 1].y - 1e-4f) << "frame " << i;
    EXPECT_GE(path[i].z, path[i - 1].z - 1e-4f) << "frame " << i;
    EXPECT_LE(path[i].y, 3.5f + 1e-4f);
    EXPECT_LE(path[i].z, 1e-4f) << "never past the carried point";
  }
  EXPECT_NEAR(path.back().y, 3.5f, 1e-3);
  EXPECT_NEAR(path.back().z, 0, 1e-3);
}

TEST_F(Grab, TheCarriedObjectKeepsItsHeightAndSitsWhereTwiceTheFingersYPoints) {
  open();
  grabBarrel();
  // Twice the finger's y is the middle of the screen: straight below the camera.
  EXPECT_NEAR(barrelAt().x, 0, 1e-3);
  EXPECT_NEAR(barrelAt().z, 0, 1e-3);
  EXPECT_NEAR(barrelAt().y, 3.5f, 1e-3);
  pointerMove(w, 0.75f, 0.25f);
  w.frames(4);
  // The carried point's depth is 1.5 times the camera's height.
  EXPECT_NEAR(barrelAt().x, 15 * kRightPerDepth, 1e-3);
  EXPECT_NEAR(barrelAt().y, 3.5f, 1e-3);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST_F(Grab, AThingIsLiftedByHeightForAimCarriedAtTheCamerasHeightAndRaisesPyramidCheck) {
  open(R"(, {"class": "thingScript"})");
  grabBarrel();
  EXPECT_NEAR(barrelAt().y, 2.5f, 1e-3);
  EXPECT_EQ(key("pyramidCheck"), 1);
  pointerMove(w, 0.75f, 0.25f);
  w.frames(4);
  EXPECT_NEAR(barrelAt().x, 10 * kRightPerDepth, 1e-3);
  pointerUp(w);
  w.frame();
  EXPECT_EQ(key("pyramidCheck"), 0);
}

TEST_F(Grab, ABombShowsItsBurstButtonWhileCarried) {
  open(R"(, {"class": "weaponscript", "weapon": true, "burstbut": "BurstButton"})");
  grabBarrel(1);
  EXPECT_TRUE(w.object("BurstButton").activeSelf());
  pointerUp(w);
  w.frame();
  EXPECT_FALSE(w.object("BurstButton").activeSelf());
}

TEST_F(Grab, TheScrollWheelChangesTheCarriedHeight) {
  open();
  grabBarrel();
  scroll(w, 2);  // 0.2 × step 5 a frame
  w.frames(3);
  EXPECT_NEAR(barrelAt().y, 4.5f, 1e-3);
}

TEST_F(Grab, ThePlayerTurnsTowardsTheCarriedObjectAndThePowerBarDrains) {
  open();
  grabBarrel(1);
  pointerMove(w, 0.75f, 0.25f);
  w.frames(19);
  eng::Vec3 to = barrelAt() - w.object("Grabber").placement().position();
  eng::Vec3 facing = w.object("Player").placement().forward();
  EXPECT_NEAR(facing.y, 0, 1e-4);
  EXPECT_GT(eng::dot(facing, eng::Vec3{to.x, 0, to.z}.normalized()), 0.9999f);
  EXPECT_NEAR(game::PowerBar::fill(*w.runtime), 1 - 20 / 60.0f * 0.06f, 1e-5);
}

// The bar drains by the second of carrying, whatever the frame rate.
TEST_F(Grab, ThePowerBarDrainsAsFastAtAnyFrameRate) {
  for (double fps : {30.0, 60.0, 120.0, 144.0}) {
    SCOPED_TRACE(fps);
    open();
    grabBarrel(1);
    const float before = game::PowerBar::fill(*w.runtime);
    for (int i = 0; i < static_cast<int>(fps * 2); ++i) w.frame(1.0 / fps);  // two seconds of carrying
    EXPECT_NEAR(before - game::PowerBar::fill(*w.runtime), 2 * 0.06f, 2e-3);
    pointerUp(w);
    w.frame();
  }
}

TEST_F(Grab, TheReleaseRestoresMassGravityAndRotationAndTheObjectSimplyFalls) {
  open();
  grabBarrel();
  pointerMove(w, 0.75f, 0.25f);
  w.frames(4);
  const eng::Vec3 at = barrelAt();
  pointerUp(w);
  w.frame();
  EXPECT_EQ(grab().carried(), nullptr);
  EXPECT_EQ(body().mass(), 2.0f);
  EXPECT_TRUE(body().useGravity());
  EXPECT_EQ(body().constraints(), eng::constraint::kNone);
  EXPECT_FALSE(transport("Player/Boy"));
  EXPECT_FALSE(transport("Player/Girl"));
  EXPECT_FALSE(w.object("Player/Hand").part<eng::ParticleEffect>()->isPlaying());
  EXPECT_EQ(w.object("HandLine").part<eng::LinePath>()->pointCount(), 0);
  EXPECT_EQ(barrel().behaviour<game::AimTargets>()->checknumber(), 1);
  w.run(0.3);
  EXPECT_NEAR(barrelAt().x, at.x, 1e-3);
  EXPECT_NEAR(barrelAt().z, at.z, 1e-3);
  EXPECT_LT(barrelAt().y, at.y - 0.3f);
  // The aim marker went 0.2 s after the release, the outline is back to normal.
  EXPECT_FALSE(w.object("Barrel/Cross").activeSelf());
  EXPECT_FLOAT_EQ(barrel().behaviour<game::Outline>()->outlineFillMaterial()->getFloat("_OutlineWidth"), 4);
}

// A pause lets go at once, and the aim goes with it: in a frozen game nothing falls, and the
// marker would otherwise hang over the pause panel (a release by the finger keeps it 0.2 s: AimTest).
TEST_F(Grab, PausingWhileCarryingReleasesAtOnceAndTheAimGoes) {
  open();
  grabBarrel();
  w.runtime->clock().timeScale = 0.0000001f;
  w.frame();
  EXPECT_EQ(grab().carried(), nullptr);
  EXPECT_EQ(body().mass(), 2.0f);
  EXPECT_TRUE(body().useGravity());
  EXPECT_FALSE(w.object("Barrel/Cross").activeSelf());
  EXPECT_FALSE(w.object("Barrel/Sphere").activeSelf());
}

TEST_F(Grab, ASecondFingerFreezesTheCarriedObjectAndLiftingBothReleasesIt) {
  open();
  using eng::TouchPhase;
  touches(w, {touch(0, TouchPhase::Began, 0.5f, 0.25f)});
  w.frames(30);  // past the carry's ease
  ASSERT_EQ(grab().carried(), &barrel());
  const eng::Vec3 at = barrelAt();
  touches(w, {touch(0, TouchPhase::Moved, 0.75f, 0.3f), touch(1, TouchPhase::Began, 0.2f, 0.2f)});
  w.frames(30);
  EXPECT_EQ(grab().carried(), &barrel());
  EXPECT_NEAR(distance(barrelAt(), at), 0, 1e-4);
  EXPECT_FALSE(body().useGravity());
  touches(w, {touch(0, TouchPhase::Ended, 0.75f, 0.3f), touch(1, TouchPhase::Ended, 0.2f, 0.2f)});
  w.frame();
  EXPECT_EQ(grab().carried(), nullptr);
  EXPECT_TRUE(body().useGravity());
}

TEST_F(Grab, AnObjectDestroyedWhileHeldLeavesNothingCarriedAndTheNextPressGrabsAgain) {
  open();
  grabBarrel();
  // A second barrel where the first lay, then the carried one bursts.
  eng::SceneObject& second = w.scene().instantiate(barrel(), eng::Vec3{0, 0.5f, -2.7f});
  w.scene().destroy(barrel());
  w.frames(2);
  EXPECT_EQ(grab().carried(), nullptr);
  pointerUp(w);
  w.frame();
  grabBarrel();
  EXPECT_EQ(grab().carried(), &second);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST_F(Grab, TheRightButtonDoesNotGrab) {
  open();
  mouseButton(w, 1, true, 0.5f, 0.25f);
  w.frames(3);
  EXPECT_EQ(grab().carried(), nullptr);
}

// Code that adds a controller by its type gets the battle's, the first name it is registered
// under; each of the three names carries its own row.
TEST(GrabRegistration, TheTypeIsTheBattleControllerAndEachNameHasItsRow) {
  eng::Registry r;
  game::registerGame(r);
  const eng::BehaviourClass* byType = r.find(std::type_index(typeid(game::GrabController)));
  ASSERT_NE(byType, nullptr);
  EXPECT_EQ(byType->name, "GrabUP");
  using Grab = game::GrabVariant::Grab;
  const std::pair<const char*, Grab> rows[] = {{"GrabUP", Grab::Full}, {"test", Grab::Lift}, {"earthLevels", Grab::HoldOnly}};
  for (const auto& [name, grab] : rows) {
    const eng::BehaviourClass* c = r.find(name);
    ASSERT_NE(c, nullptr) << name;
    const auto* row = std::any_cast<game::GrabVariant>(&c->config);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->grab, grab) << name;
  }
}

// The three controller classes are rows of one table; each row here is a difference that shows.
struct VariantCase {
  const char* what;
  const char* controller;
  int button;
  float grabUpTrue;
  bool grabs;
  float massWhileHeld;
  eng::Vec3 heldAt;  // where the barrel is after a few frames of the press
  bool heldAfterUp;
  const char* logs;
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.what; }

class Variants : public Grab, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(Variants, GrabCarryAndReleaseAsTheirRowSays) {
  const VariantCase& c = GetParam();
  w.loadText(battleField("", c.controller));
  w.frame();
  w.prefs->setFloat("GrabUpTrue", c.grabUpTrue);
  mouseButton(w, c.button, true, 0.5f, 0.25f);
  w.frames(6);
  auto* controller = static_cast<game::GrabController*>(w.object("Grabber").behaviours().front().get());
  if (!c.grabs) {
    EXPECT_EQ(controller->carried(), nullptr);
    return;
  }
  ASSERT_EQ(controller->carried(), &barrel());
  EXPECT_FLOAT_EQ(body().mass(), c.massWhileHeld);
  EXPECT_NEAR(barrelAt().y, c.heldAt.y, 0.02f);
  EXPECT_NEAR(barrelAt().z, c.heldAt.z, 0.02f);
  mouseButton(w, c.button, false, 0.5f, 0.25f);
  w.frame();
  EXPECT_EQ(controller->carried() != nullptr, c.heldAfterUp);
  EXPECT_TRUE(body().useGravity());
  EXPECT_FALSE(body().freezeRotation());
  if (c.logs) {
    EXPECT_TRUE(w.log().containsText(c.logs));
  }
  EXPECT_EQ(w.log().errorCount(), 0u);
}

const char* const kTest = R"({"class": "test", "tags": ["Grab"], "_camera": "Camera"})";
const char* const kEarthLevels = R"({"class": "earthLevels", "tags": ["Grab"], "_camera": "Camera", "height": 3})";

INSTANTIATE_TEST_SUITE_P(
    Table, Variants,
    ::testing::Values(
        VariantCase{"GrabUP does not grab with the secondary button", kGrabUP, 1, 1, false, 0, {}, false, nullptr},
        VariantCase{"GrabUP does nothing while grabbing is off", kGrabUP, 0, 0, false, 0, {}, false, nullptr},
        // `test`: no gate; keeps the mass, lifts by 0.5, follows the pointer itself at the camera's height.
        VariantCase{"test carries on the secondary button", kTest, 1, 0, true, 2, {0, 1, -2.88675f}, false, nullptr},
        VariantCase{"test does not grab with the primary button", kTest, 0, 1, false, 0, {}, false, nullptr},
        // earthLevels takes hold and never moves or lets go.
        VariantCase{"earthLevels holds for good", kEarthLevels, 0, 0, true, 2, {0, 0.5f, -2.7f}, true, "hello"}));

// 2D mode: an orthographic camera looking along +z, a crate whose box is under the pointer at
// (0.6778, 0.7) of the screen (world (1, 2)).
const char* const kField2D = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -10], "parts": [{"type": "ViewCamera", "size": 5}]},
  {"name": "Crate", "tag": "Crate", "position": [1, 2, 0],
   "parts": [{"type": "BoxCollider2D", "size": [1, 1]}, {"type": "PhysicsBody2D", "mass": 3, "gravityScale": 0}]},
  {"name": "Figure", "parts": [{"type": "AnimController"}]},
  {"name": "Grabber", "behaviours": [{"class": "%s", "tags": ["Crate"], "_camera": "Camera", "mode": "Project2D"%s}]}
]})";

struct Case2D {
  const char* controller;
  const char* fields;  // GrabUP's release sets its animators in every mode
  int button;
  eng::Vec2 carriedTo;
};

class Grab2D : public Grab, public ::testing::WithParamInterface<Case2D> {};

TEST_P(Grab2D, GrabsThroughThePointQueryAndMovesTheBodyToTheRightPlace) {
  const Case2D& c = GetParam();
  std::string scene = kField2D;
  scene.replace(scene.find("%s"), 2, c.controller);
  scene.replace(scene.find("%s"), 2, c.fields);
  w.loadText(scene);
  w.frame();
  w.prefs->setFloat("GrabUpTrue", 1);
  w.prefs->setFloat("TutorialNum", 1);
  EXPECT_TRUE(w.object("Camera").part<eng::ViewCamera>()->orthographic);
  eng::SceneObject& crate = w.object("Crate");
  auto& b = *crate.part<eng::PhysicsBody2D>();
  mouseButton(w, c.button, true, 0.5f + 1 / (2 * 5 * 0.5625f), 0.7f);
  w.frames(4);
  auto* controller = static_cast<game::GrabController*>(w.object("Grabber").behaviour(c.controller));
  ASSERT_EQ(controller->carried(), &crate);
  EXPECT_FLOAT_EQ(b.mass(), 0.0001f);
  EXPECT_EQ(b.gravityScale(), 0);
  EXPECT_TRUE(b.freezeRotation());
  EXPECT_NEAR(crate.placement().position().x, c.carriedTo.x, 1e-3);
  EXPECT_NEAR(crate.placement().position().y, c.carriedTo.y, 1e-3);
  // GrabUP's 2D grab writes the hint key 0; `test` leaves it.
  EXPECT_EQ(w.prefs->getFloat("TutorialNum"), c.controller == std::string("GrabUP") ? 0 : 1);
  mouseButton(w, c.button, false, 0.5f, 0.5f);
  w.frame();
  EXPECT_EQ(controller->carried(), nullptr);
  EXPECT_EQ(b.mass(), 3.0f);
  EXPECT_EQ(b.gravityScale(), 1);
  EXPECT_FALSE(b.freezeRotation());
  EXPECT_EQ(w.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Variants, Grab2D,
                         ::testing::Values(Case2D{"GrabUP", R"(, "boyAnim": "Figure", "girlAnim": "Figure")", 0, {0.1f, 0.2f}},
                                           Case2D{"test", "", 1, {1, 2}}));

}  // namespace
