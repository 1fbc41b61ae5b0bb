// What reaches the player: the skeleton's and the ghost's blow (not while the skeleton is
// stunned), the deadly "Zemo " (always), only the first of them acting; doors swung open, markers
// recorded and removed, the confetti; waking up.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimController.h"
#include "engine/media/SoundSource.h"
#include "engine/physics/Collider.h"
#include "game/house/PlayerContacts.h"
#include "support/Census.h"
#include "support/GameWorld.h"
#include "HouseFixture.h"

namespace {
using house_test::json;
// Feeds colliders straight to the player's contact handler and checks what changes. The fixture
// loads a scene holding the player, the objects its behaviour shows or copies, and one visitor for
// each contact name, then runs a frame. A test hands a visitor to zoneEnter through meets() and
// reads the outcome from the shared preferences, the animators' trigger counts and which objects
// are active. Visitors stand at z 30, away from the player at z 2, so these direct calls are what
// bring about the contacts.
constexpr double kDt = 1.0 / 60;

json visitor(const std::string& name, float x) {
  return {{"name", name}, {"position", {x, 0, 30}}, {"parts", {{{"type", "BoxCollider"}, {"trigger", true}}}}};
}

class PlayerContacts : public ::testing::Test {
 protected:
  test::GameWorld w;
  void SetUp() override {
    json objects = json::array(
        {{{"name", "player"},
          {"position", {1, 0, 2}},
          {"parts",
           {{{"type", "AnimController"},
             {"parameters", {{"walk", false}, {"axe", "trigger"}, {"wake", "trigger"}, {"go", "trigger"}}}},
            {{"type", "SoundSource"}, {"sound", "footsteps"}, {"loop", true}, {"playOnAwake", true}}}},
          {"behaviours",
           {{{"class", "hesee"}, {"anim", "player"}, {"skeletonanim", "SkeletonAnim"}, {"EndCont", "EndCont"},
             {"smoke", "Smoke"}, {"stars", "Stars"}, {"blood", "Blood"}, {"blade", "Blade"}, {"footsteps", "player"},
             {"confetti", "Confetti"}}}}},
         {{"name", "SkeletonAnim"}, {"parts", {house_test::skeletonAnimator()}}},
         {{"name", "Blade"}, {"parts", {{{"type", "SoundSource"}, {"sound", "swish"}}}}},
         house_test::point("EndCont", 0, 0, 0, false), house_test::point("Smoke", 0, 0, 0, false),
         house_test::point("Stars", 0, 0, 0, false), house_test::point("Blood", 0, 0, 0, false),
         house_test::point("Confetti", 0, 0, 0, false)});
    // The position grows by 3 before each use, so the first visitor stands at x 3 and the
    // seventeenth at 51.
    float x = 0;
    for (const char* n : {"Skeleton", "Ghost_1", "Zemo ", "Zemo", "skeleton", "doorController", "AnotherdoorController",
                          "doorController2", "AnotherdoorController2", "Door", "checker1", "checker2", "checker3",
                          "checker4", "checker5", "checker6", "conf"})
      objects.push_back(visitor(n, x += 3));
    // Both values are set wrong before the scene loads, so the first test can tell that starting
    // up resets them; left at 0 and 1 it would pass with no reset at all.
    w.prefs->setFloat("stopset", 1);
    w.runtime->clock().timeScale = 0.5f;
    w.loadText(house_test::sceneOf(objects));
    w.frame(kDt);
  }
  game::PlayerContacts& self() { return *w.object("player").behaviour<game::PlayerContacts>(); }
  void meets(const std::string& name) { self().zoneEnter(*w.object(name).part<eng::Collider>()); }
  eng::AnimController& playerAnim() { return *w.object("player").part<eng::AnimController>(); }
  eng::AnimController& skeletonAnim() { return *w.object("SkeletonAnim").part<eng::AnimController>(); }
  bool shown(const char* name) { return w.object(name).activeSelf(); }
  // The frame lets code that reads the key once a frame see the new value before the contact
  // comes.
  void stun(float on) {
    w.prefs->setFloat("stopset2", on);
    w.frame(kDt);
  }
};

TEST_F(PlayerContacts, BeginsTheRunWithTheChaseOnAndTheClockRunning) {
  EXPECT_EQ(w.prefs->getFloat("stopset"), 0);
  EXPECT_EQ(w.runtime->clock().timeScale, 1);
}

// When kills is false the expected blood is none in either form, so bloodCopied has no effect on
// such a row.
struct Blow {
  const char* by;
  float stunned;
  bool kills;
  bool bloodCopied;  // a copy at the player, or (the deadly object) the blood itself
};
// GoogleTest prints a failing row through this; the quotes make the trailing space of "Zemo "
// visible.
void PrintTo(const Blow& b, std::ostream* os) { *os << '"' << b.by << "\" stunned " << b.stunned; }

class Reached : public PlayerContacts, public ::testing::WithParamInterface<Blow> {};

TEST_P(Reached, By) {
  const Blow& b = GetParam();
  stun(b.stunned);
  meets(b.by);
  EXPECT_EQ(w.prefs->getFloat("stopset"), b.kills ? 1 : 0);
  EXPECT_EQ(shown("EndCont"), b.kills);
  EXPECT_EQ(shown("Smoke"), b.kills);
  EXPECT_EQ(playerAnim().triggerCount("axe"), b.kills ? 1u : 0u);
  EXPECT_EQ(skeletonAnim().triggerCount("attack"), b.kills ? 1u : 0u);
  EXPECT_EQ(w.object("Blade").part<eng::SoundSource>()->isPlaying(), b.kills);
  EXPECT_EQ(w.object("player").part<eng::SoundSource>()->isPaused(), b.kills);
  // Exactly one copy counts as copied, so a blow that left two would fail a row that expects one.
  const bool copied = test::countNamed(w.scene(), "Blood(Clone)") == 1;
  EXPECT_EQ(copied, b.kills && b.bloodCopied);
  EXPECT_EQ(shown("Blood"), b.kills && !b.bloodCopied);
  if (copied) {
    EXPECT_EQ(test::named(w.scene(), "Blood(Clone)")[0]->placement().position(), (eng::Vec3{1, 0, 2}));
  }
}

// The last two rows hold the handler to exact names: without its trailing space, or with a small
// first letter, a name kills nothing.
INSTANTIATE_TEST_SUITE_P(
    Contacts, Reached,
    ::testing::Values(Blow{"Skeleton", 0, true, true}, Blow{"Ghost_1", 0, true, true}, Blow{"Zemo ", 0, true, false},
                      Blow{"Skeleton", 1, false, true}, Blow{"Ghost_1", 1, false, true}, Blow{"Zemo ", 1, true, false},
                      Blow{"Zemo", 0, false, false}, Blow{"skeleton", 0, false, false}));

TEST_F(PlayerContacts, OnlyTheFirstFatalContactActsLaterOnesOnlyLog) {
  meets("Skeleton");
  meets("Zemo ");
  meets("Ghost_1");
  EXPECT_EQ(playerAnim().triggerCount("axe"), 1u);
  EXPECT_EQ(test::countNamed(w.scene(), "Blood(Clone)"), 1u);
  EXPECT_FALSE(shown("Blood"));
  // Contacts after the fatal one still log, hence 3 lines, while the hurt count ends one above the
  // number of contacts.
  EXPECT_EQ(w.log().countText("That it is!"), 3u);
  EXPECT_EQ(self().hurtCount(), 4);
}

TEST_F(PlayerContacts, SwingsEachDoorToItsAngle) {
  const std::pair<const char*, float> doors[] = {
      {"doorController", -200}, {"AnotherdoorController", 20}, {"doorController2", 30}, {"AnotherdoorController2", -220}};
  for (auto [name, angle] : doors) {
    meets(name);
    const eng::Quat expected = eng::Quat::euler({0, angle, 0});
    // A quaternion and its negative are the same rotation, so the sign is dropped; a turn of -200
    // degrees has a negative cosine of its half angle. The bound 0.9999 allows about 1.6 degrees
    // of error.
    EXPECT_GT(std::abs(eng::dot(w.object(name).placement().rotation(), expected)), 0.9999f) << name;
  }
  meets("Door");
  EXPECT_EQ(w.object("Door").placement().rotation(), eng::Quat::identity());
  EXPECT_EQ(w.prefs->getFloat("stopset"), 0);
}

TEST_F(PlayerContacts, RaisesTheRecordToTheMarkerTouchedNeverLowersItAndRemovesTheMarker) {
  meets("checker3");
  EXPECT_EQ(w.prefs->getFloat("checknum"), 3);
  meets("checker1");  // an earlier marker keeps the stage reached
  EXPECT_EQ(w.prefs->getFloat("checknum"), 3);
  EXPECT_EQ(test::countNamed(w.scene(), "Stars(Clone)"), 1u);
  meets("checker6");
  EXPECT_EQ(w.prefs->getFloat("checknum"), 3);
  // The removed markers are counted only after a frame has run; checker2, never touched, has to
  // remain.
  w.frame(kDt);
  EXPECT_EQ(test::countNamed(w.scene(), "checker1") + test::countNamed(w.scene(), "checker3"), 0u);
  EXPECT_EQ(test::countNamed(w.scene(), "checker2"), 1u);
  meets("checker5");
  EXPECT_EQ(w.prefs->getFloat("checknum"), 5);
  EXPECT_EQ(test::countNamed(w.scene(), "Stars(Clone)"), 1u);
}

TEST_F(PlayerContacts, ShowsTheConfettiAtItsMarker) {
  EXPECT_FALSE(shown("Confetti"));
  meets("conf");
  EXPECT_TRUE(shown("Confetti"));
}

TEST_F(PlayerContacts, WakesThenGoesSixSecondsLater) {
  w.prefs->setFloat("stopset", 1);
  // The start is read before wake() and the checks at 5.9 and 6.05 bracket the six seconds. The
  // 0.05 left over is three frames of 1/60. The chase key is set to 1 first so that its fall to 0
  // shows.
  const double t0 = w.runtime->clock().time();
  self().wake();
  EXPECT_EQ(playerAnim().triggerCount("wake"), 1u);
  w.runUntil(t0 + 5.9, kDt);
  EXPECT_EQ(playerAnim().triggerCount("go"), 0u);
  EXPECT_EQ(w.prefs->getFloat("stopset"), 1);
  w.runUntil(t0 + 6.05, kDt);
  EXPECT_EQ(playerAnim().triggerCount("go"), 1u);
  EXPECT_EQ(w.prefs->getFloat("stopset"), 0);
}

}  // namespace
