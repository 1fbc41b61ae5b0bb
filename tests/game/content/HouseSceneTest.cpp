// The skeleton house played in its real scene through the frame loop, with presses by name and
// things moved where a finger would put them: the stunned skeleton's touch does nothing while the
// fire still kills; the axe counter's standstill; the red hanger's rush; the water's one stun; the
// graffiti's payout; an earlier marker touched, which keeps the record; the star near the first
// target; the skull's reach, its delivery and the ghost trap it arms. And the controls of the
// moment pressed as a finger presses them: the "WAIT" covers of LIGHT and of the secret switch
// take every press while they show, a tap and a press by name alike, and give the button back
// when they go; the kid lingers by the skull until it is taken or a few seconds have passed; the
// skull's control goes when the kid is caught.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/UiRect.h"
#include "game/house/SkullPickup.h"
#include "game/house/Stages.h"
#include "support/Census.h"
#include "support/GameWorld.h"
#include "support/Pointer.h"

namespace {
constexpr double kStep = 0.02;  // one physics step a frame
const std::string kPlayer = "Play/PlayerRoot/player";

class HouseScene : public ::testing::Test {
 protected:
  test::GameWorld w;
  void open(float checknum = 0) {
    if (checknum != 0) w.prefs->setFloat("checknum", checknum);
    w.open("SampleScene");
    w.frame(kStep);
  }
  void press(const std::string& name) {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::Press;
    e.name = name;
    w.runtime->input().queue(e);
    w.frame(kStep);
  }
  // START, then the skeleton rises 3 s later.
  void startAndWaitForTheSkeleton() {
    press("StartButton");
    runFor(3.1);
    ASSERT_TRUE(w.object("Skeleton").activeInHierarchy());
  }
  void runFor(double seconds) { w.runUntil(w.runtime->clock().time() + seconds, kStep); }
  float key(const char* k) { return w.prefs->getFloat(k); }
  eng::SceneObject& player() { return w.object(kPlayer); }
  eng::SceneObject& skeleton() { return w.object("Skeleton"); }
  eng::NavAgent& skeletonAgent() { return *skeleton().part<eng::NavAgent>(); }
  void put(eng::SceneObject& o, eng::Vec3 at) {
    o.placement().setPosition(at);
    w.frame(kStep);
  }
  bool shown(const std::string& path) { return w.object(path).activeInHierarchy(); }
};

TEST_F(HouseScene, TheStunnedSkeletonsTouchDoesNothingWhileTheFireStillKills) {
  open(4);  // the fire corridor
  startAndWaitForTheSkeleton();
  press("LightButton");
  EXPECT_EQ(key("stopset2"), 1);
  put(skeleton(), player().placement().position());
  runFor(0.2);
  EXPECT_EQ(key("stopset"), 0);
  EXPECT_FALSE(shown("HUD/EndCont"));
  // Into the west trap while it burns (on from 1 s to 5 s of each 8 s since the scene began).
  w.runUntil(9.5, kStep);
  ASSERT_TRUE(shown("FireTrapWest/Zemo "));
  EXPECT_EQ(key("stopset2"), 1);  // still stunned
  put(player(), {30, 1, 32});
  runFor(0.2);
  EXPECT_EQ(key("stopset"), 1);
  EXPECT_TRUE(shown("HUD/EndCont"));
  EXPECT_TRUE(shown(kPlayer + "/Smoke"));
}

TEST_F(HouseScene, TheAxeCounterHoldsTheSkeletonTwentyFiveStepsFromOneAndFiftyOneFromTwo) {
  open();
  startAndWaitForTheSkeleton();
  for (auto [counter, steps] : {std::pair{1.0f, 25}, {2.0f, 51}}) {
    w.prefs->setFloat("axenum1", counter);
    int standing = 0;
    while (key("axenum1") > 0 && standing < 200) {
      w.frame(kStep);
      ++standing;
    }
    EXPECT_EQ(standing, steps) << counter;
    runFor(0.1);
    EXPECT_EQ(skeletonAgent().speed, 3.2f);
  }
}

TEST_F(HouseScene, ARedHangerMakesTheSkeletonRushAtEightThenBackToItsSpeedAfterOneAndAHalfSeconds) {
  open();
  startAndWaitForTheSkeleton();
  runFor(2);
  eng::SceneObject& hanger = w.object("Dining/hangerRed");
  put(hanger, skeleton().placement().position() + eng::Vec3{0, 1.05f, 0});  // just on its head
  double hit = -1;
  for (int i = 0; i < 100 && hit < 0; ++i) {
    w.frame(kStep);
    if (key("EnemySpeed") == 8) hit = w.runtime->clock().time();
  }
  ASSERT_GT(hit, 0) << "the hanger never reached the skeleton";
  EXPECT_GT(key("axenum1"), 0.9f);  // it stands on the red burst
  runFor(0.75);
  EXPECT_EQ(skeletonAgent().speed, 8);
  EXPECT_EQ(test::countNamed(w.scene(), "SpeedPoof(Clone)"), 1u);
  w.runUntil(hit + 1.45, kStep);
  EXPECT_EQ(key("EnemySpeed"), 8);
  w.runUntil(hit + 1.55, kStep);
  EXPECT_EQ(key("EnemySpeed"), 3.2f);
  EXPECT_EQ(skeletonAgent().speed, 3.2f);
}

TEST_F(HouseScene, TheElectrifiedWaterStunsTheSkeletonOnceOnly) {
  open(2);  // the kitchen, before the bath
  startAndWaitForTheSkeleton();
  put(w.object("Bath/Valve"), {6, 0.3f, 31});  // carried away from its place: the water rises
  EXPECT_TRUE(shown("Water/Sign"));
  put(w.object("Bath/electro"), {8.5f, 0.5f, 39});  // dropped into the pool
  runFor(12);
  EXPECT_GE(w.object("Water").placement().position().y, -0.43f);
  EXPECT_EQ(key("stopset2"), 0);
  const eng::Vec3 inPool{2, 0, 39}, outside{2, 1, 30};
  put(skeleton(), inPool);
  runFor(0.2);
  EXPECT_EQ(key("stopset2"), 1);
  EXPECT_TRUE(shown("Water/Sparks"));
  runFor(7);
  EXPECT_EQ(key("stopset2"), 0);
  put(skeleton(), outside);
  runFor(0.2);
  put(skeleton(), inPool);
  runFor(0.5);
  EXPECT_EQ(key("stopset2"), 0);
}

TEST_F(HouseScene, AGraffitiPaysTenInItsHundredAndFirstFrame) {
  open();
  press("StartButton");
  runFor(2);
  const float before = key("money");
  press("DrawButton");  // the graffiti's first frame
  ASSERT_EQ(test::countNamed(w.scene(), "Graffiti(Clone)"), 1u);
  w.frames(99, kStep);
  EXPECT_EQ(key("money"), before);
  w.frame(kStep);
  EXPECT_EQ(key("money"), before + 10);
  w.frame(kStep);
  EXPECT_EQ(w.object("HUD/MoneyPill/Money").part<eng::TextLabel>()->text, "Money:" + std::to_string(static_cast<int>(before + 10)));
}

TEST_F(HouseScene, WithTheSecondMarkerPassedTouchingTheFirstKeepsTheRecordAndTheTitle) {
  open(2);
  press("StartButton");
  EXPECT_FALSE(shown("checker2"));
  EXPECT_TRUE(shown("checker1"));
  put(player(), w.object("checker1").placement().position() + eng::Vec3{0, 1, 0});
  runFor(0.1);
  EXPECT_EQ(key("checknum"), 2);
  EXPECT_EQ(test::countNamed(w.scene(), "checker1"), 0u);
  EXPECT_EQ(w.object("HUD/LevelPill/Level").part<eng::TextLabel>()->text, "Level #3");
}

TEST_F(HouseScene, TheStarShowsWithinAboutOneAndAQuarterOfTheFirstStagesTarget) {
  open();
  press("StartButton");
  const eng::Vec3 target = game::house::kStages[0].target;
  float shownAt = -1;
  for (int i = 0; i < 2000 && shownAt < 0; ++i) {
    w.frame(kStep);
    if (shown("HUD/Progress/Star")) shownAt = eng::distance(player().placement().position(), target);
  }
  ASSERT_GT(shownAt, 0) << "the kid never came near the first target";
  EXPECT_LE(shownAt, 1.27f);
  EXPECT_GT(shownAt, 1.1f);  // it lit the step it came within reach, not later
}

class HouseSkull : public HouseScene {
 protected:
  void openLibrary() {
    open(3);
    thing = &w.object("skull");
    press("StartButton");
  }
  eng::SceneObject* thing = nullptr;  // the skull, wherever it hangs
  game::SkullPickup& skull() { return *thing->behaviour<game::SkullPickup>(); }
  // The skull `d` from the player, level with it.
  void skullAt(float d) {
    const eng::Vec3 p = player().placement().position();
    thing->placement().setPosition(p + eng::Vec3{d, 0, 0});
    w.frame(kStep);
  }
};

TEST_F(HouseSkull, TheGrabSucceedsAtExactlyOneAndAHalfAndNotBeyond) {
  openLibrary();
  press("PauseButton");  // the kid holds still
  skull().put();         // with nothing carried: nothing
  EXPECT_FALSE(shown("Play/Controls/PutSkull"));
  EXPECT_TRUE(shown("skull/Look"));
  skullAt(1.5001f);
  EXPECT_FALSE(shown("Play/Controls/GrabSkull"));
  skull().TO();
  EXPECT_FALSE(skull().carried());
  skullAt(1.5f);
  EXPECT_TRUE(shown("Play/Controls/GrabSkull"));
  skull().TO();
  EXPECT_TRUE(skull().carried());
  EXPECT_TRUE(shown(kPlayer + "/Figure/ArmLeft/HeldSkull"));
  EXPECT_TRUE(shown("Play/Controls/PutSkull"));
}

TEST_F(HouseSkull, TheGhostPassesTheTrapUntilTheSkullIsHomeThenTheTrapEndsIt) {
  openLibrary();
  runFor(11);  // the ghost's round has crossed the trap's place once
  EXPECT_EQ(test::countNamed(w.scene(), "Ghost_1"), 1u);
  EXPECT_FALSE(shown("GhostTrap"));
  skullAt(1);
  skull().TO();
  ASSERT_TRUE(skull().carried());
  put(player(), {10.5f, 1, 59.5f});  // by the fire, the skull hanging beside the kid
  runFor(0.2);
  EXPECT_EQ(test::countNamed(w.scene(), "skull"), 0u);
  EXPECT_TRUE(shown("Hearth/Fire"));
  EXPECT_TRUE(shown("Hearth/BrightPortrait"));
  EXPECT_FALSE(shown("Hearth/DarkPortrait"));
  EXPECT_TRUE(shown("GhostTrap"));
  EXPECT_FALSE(shown("Play/Controls/PutSkull")) << "nothing left to put down";
  EXPECT_FALSE(shown("Hearth/DarkPortrait/Hint"));
  runFor(10.5);
  EXPECT_EQ(test::countNamed(w.scene(), "Ghost_1"), 0u);
}

// The controls of the moment pressed as a finger presses them, from START on.
class HouseControls : public HouseScene {
 protected:
  void openAndStart(float checknum) {
    open(checknum);
    press("StartButton");
    runFor(1);  // the start panel shrinks away
  }
  // A finger's tap on the middle of what the object shows.
  void tap(const std::string& path) {
    const eng::Vec2 c = w.object(path).part<eng::UiRect>()->screenCentre();
    const eng::Vec2 at{c.x / w.runtime->screenSize().x, c.y / w.runtime->screenSize().y};
    test::queuePointer(w, eng::InputEvent::Kind::PointerDown, at);
    w.frame(kStep);
    test::queuePointer(w, eng::InputEvent::Kind::PointerUp, at);
    w.frame(kStep);
  }
  bool takesPresses(const std::string& path) { return w.object(path).part<eng::Button>()->interactable; }
  float kidSpeed() {
    const eng::Vec3 v = player().part<eng::NavAgent>()->velocity();
    return std::hypot(v.x, v.z);
  }
};

struct Covered {
  const char* button;
  const char* veil;
  bool hidden;  // the switch shows only once the portrait is off the wall
};
void PrintTo(const Covered& c, std::ostream* os) { *os << c.button; }

class Veil : public HouseControls, public ::testing::WithParamInterface<Covered> {};

// In the tomb, where the skeleton is long in coming. The first tap stuns it 7 s; 3 s later the
// light goes out and the cover shows for 27 s: a tap and a press by name under it do nothing (the
// stun ends 7 s after the first tap), and once it has gone a tap stuns again.
TEST_P(Veil, TakesEveryPressWhileItShowsAndGivesTheButtonBackWhenItGoes) {
  const Covered& c = GetParam();
  const std::string button = std::string("Play/Controls/") + c.button, veil = button + "/" + c.veil;
  openAndStart(5);
  if (c.hidden) {
    ASSERT_FALSE(shown(button));
    w.object("Gallery/Painting").placement().setPosition({27.4f, 0.6f, 40});  // taken off the wall
    w.frame(kStep);
  }
  ASSERT_TRUE(shown(button));
  tap(button);
  EXPECT_EQ(key("stopset2"), 1);
  runFor(3.2);
  ASSERT_TRUE(shown(veil));
  EXPECT_FALSE(takesPresses(button));
  runFor(1.5);
  tap(button);
  press(c.button);
  runFor(2.3);  // 7.1 s after the first tap
  EXPECT_EQ(key("stopset2"), 0) << "a press went through the cover and renewed the stun";
  runFor(23.5);  // the cover goes 30 s after the first tap
  EXPECT_FALSE(shown(veil));
  EXPECT_TRUE(takesPresses(button));
  tap(button);
  EXPECT_EQ(key("stopset2"), 1);
  EXPECT_EQ(key("stopset"), 0) << "the kid stood by the mummy all along";
}

INSTANTIATE_TEST_SUITE_P(House, Veil,
                         ::testing::Values(Covered{"LightButton", "LightVeil", false},
                                           Covered{"SwitchButton", "SwitchVeil", true}));

// From the third stage he comes to the skull about 22 s into the run.
class BySkull : public HouseControls {
 protected:
  // Runs until GRAB SKULL shows; false if it never does within 30 s.
  bool walkToTheSkull() {
    for (int i = 0; i < 1500; ++i) {
      if (shown("Play/Controls/GrabSkull")) return true;
      w.frame(kStep);
    }
    return false;
  }
};

TEST_F(BySkull, TheKidLingersWithinReachAFewSecondsThenWalksOn) {
  openAndStart(2);
  ASSERT_TRUE(walkToTheSkull());
  runFor(0.3);
  EXPECT_LT(kidSpeed(), 0.05f);
  runFor(game::SkullPickup::kLinger - 0.5);
  EXPECT_TRUE(shown("Play/Controls/GrabSkull")) << "still up for a person's finger";
  EXPECT_LT(kidSpeed(), 0.05f);
  runFor(1.0);
  EXPECT_GT(kidSpeed(), 1.0f) << "he walks on without the skull";
  runFor(3.0);
  EXPECT_FALSE(shown("Play/Controls/GrabSkull"));
  EXPECT_TRUE(shown("skull/Look")) << "the skull lies where it was";
}

TEST_F(BySkull, TakingTheSkullSendsTheKidOnAtOnce) {
  openAndStart(2);
  ASSERT_TRUE(walkToTheSkull());
  runFor(0.5);
  tap("Play/Controls/GrabSkull");
  runFor(0.4);
  EXPECT_TRUE(shown(kPlayer + "/Figure/ArmLeft/HeldSkull"));
  EXPECT_GT(kidSpeed(), 1.0f);
}

TEST_F(BySkull, ItsControlGoesWhenTheKidIsCaughtBesideIt) {
  openAndStart(2);
  ASSERT_TRUE(walkToTheSkull());
  w.object("Skeleton").placement().setPosition(player().placement().position());
  runFor(0.3);
  ASSERT_EQ(key("stopset"), 1);
  EXPECT_TRUE(shown("HUD/EndCont"));
  EXPECT_FALSE(shown("Play/Controls/GrabSkull"));
}

}  // namespace
