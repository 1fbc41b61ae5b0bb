// The skull quest and the mummy: the grab control within reach (exactly 1.5 counts), a grab out of
// reach that changes nothing else, carrying and putting down (and a put with nothing carried), the
// delivery that lights the fire and arms the ghost trap (the ghost untouched before, destroyed
// after), the mummy's control near it handing play to the second player and camera for good, and
// the object shown within a distance.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "game/house/GhostTrap.h"
#include "game/house/Mummy.h"
#include "game/house/SkullDelivery.h"
#include "game/house/SkullPickup.h"
#include "support/Census.h"
#include "support/GameWorld.h"
#include "HouseFixture.h"

namespace {
using house_test::json;
// Plays both quests through the calls their controls and trigger zones would make, and checks
// which objects are shown, moved or gone. In the skull scene a grab hangs the skull from the
// camera, a put releases it, and a delivery at the hearth removes it and switches on the trap that
// destroys the ghost. In the mummy scene one click swaps the first player and camera for the
// second. The grab and mummy controls follow the player's distance once a frame, so moving the
// player has to be followed by a frame before looking.
constexpr double kDt = 1.0 / 60;

class Skull : public ::testing::Test {
 protected:
  test::GameWorld w;
  // The skull starts at x 1.5 and at the player's height of 1, so with the player at x 0 it is
  // exactly 1.5 away and the first frame already tests the limit.
  void SetUp() override {
    json objects = json::array(
        {house_test::point("player", 0, 1, 0),
         {{"name", "Cam"}, {"position", {0, 5, -3}}},
         house_test::point("GrabSkull", 0, 0, 0, false), house_test::point("PutSkull", 0, 0, 0, false),
         house_test::point("Hand", 0, 0, 0, false),
         {{"name", "skull"},
          {"position", {1.5, 1, 0}},
          {"parts", {{{"type", "PhysicsBody"}, {"useGravity", false}}, {{"type", "SphereCollider"}, {"radius", 0.2}}}},
          {"behaviours",
           {{{"class", "ObjectThrowing"}, {"player", "player"}, {"playerCam", "Cam"}, {"GrabButton", "GrabSkull"},
             {"handskull", "Hand"}, {"origskull", "skull/Look"}, {"PutButton", "PutSkull"}}}},
          {"children", {{{"name", "Look"}}}}},
         house_test::point("Dark", 0, 0, 0), house_test::point("Bright", 0, 0, 0, false),
         house_test::point("Fire", 0, 0, 0, false), house_test::point("Drip", 0, 0, 0),
         {{"name", "Hearth"},
          {"position", {0, 0, 20}},
          {"parts", {{{"type", "BoxCollider"}, {"trigger", true}}}},
          {"behaviours",
           {{{"class", "skullchecker"}, {"blackpic", "Dark"}, {"okpic", "Bright"}, {"fire", "Fire"}, {"drop", "Drip"},
             {"skull", "skull"}, {"grab", "GrabSkull"}, {"handskull", "Hand"}, {"skeletexploder", "Trap"}}}}},
         {{"name", "Trap"},
          {"active", false},
          {"position", {0, 0, 40}},
          {"parts", {{{"type", "BoxCollider"}, {"trigger", true}}}},
          {"behaviours", {{{"class", "skeletexploder"}, {"ghost", "Ghost"}}}}},
         {{"name", "Ghost"}, {"position", {0, 0, 60}}, {"children", {{{"name", "Ghost_1"}, {"parts", {{{"type", "SphereCollider"}}}}}}}},
         {{"name", "Other"}, {"parts", {{{"type", "SphereCollider"}}}}}});
    w.loadText(house_test::sceneOf(objects));
    w.frame(kDt);
    thing = &w.object("skull");
  }
  // A grab moves the skull under the camera, so the tests keep this pointer instead of looking it
  // up again. It is set after loading and must not be used once a delivery has removed the skull.
  eng::SceneObject* thing = nullptr;  // the skull, wherever it hangs
  game::SkullPickup& skull() { return *thing->behaviour<game::SkullPickup>(); }
  bool shown(const char* n) { return w.object(n).activeSelf(); }
  // Keeping the height at 1 makes the distance simply 1.5 - x: 1.51 at -0.01, and 1 at 0.5.
  void playerAt(float x) {
    w.object("player").placement().setPosition({x, 1, 0});
    w.frame(kDt);
  }
  eng::Collider& collider(const char* path) { return *w.object(path).part<eng::Collider>(); }
};

TEST_F(Skull, ItsGrabControlShowsWithinReachExactlyOneAndAHalfIncluded) {
  EXPECT_TRUE(shown("GrabSkull"));  // 1.5 away
  playerAt(-0.01f);
  EXPECT_FALSE(shown("GrabSkull"));
  playerAt(0.5f);
  EXPECT_TRUE(shown("GrabSkull"));
}

TEST_F(Skull, AGrabAtExactlyOneAndAHalfTakesItUpAndItHangsFromTheCamera) {
  skull().TO();
  EXPECT_TRUE(skull().carried());
  EXPECT_TRUE(skull().playerWasNear());
  EXPECT_TRUE(thing->part<eng::PhysicsBody>()->isKinematic());
  EXPECT_EQ(thing->placement().parent(), &w.object("Cam").placement());
  // Hanging it from the camera must keep its place in the world; only its parent changes.
  EXPECT_EQ(thing->placement().position(), (eng::Vec3{1.5f, 1, 0}));
  // The only child is the skull's look, hidden during the carry while the separate hand object is
  // shown in its stead.
  EXPECT_FALSE(thing->placement().child(0)->object().activeSelf());
  EXPECT_TRUE(shown("Hand"));
  EXPECT_TRUE(shown("PutSkull"));
  EXPECT_FALSE(shown("GrabSkull"));
  w.frame(kDt);
  EXPECT_TRUE(shown("GrabSkull"));  // the per-frame test does not look at the carry
  // It goes where the camera goes, and stays where it is put down.
  w.object("Cam").placement().setPosition({0, 5, 7});
  // With the camera at (0, 5, -3) the skull is offset by (1.5, -4, 3); with the camera at (0, 5,
  // 7) that gives (1.5, 1, 10).
  EXPECT_EQ(thing->placement().position(), (eng::Vec3{1.5f, 1, 10}));
  skull().put();
  EXPECT_FALSE(skull().carried());
  EXPECT_EQ(thing->placement().parent(), nullptr);
  EXPECT_EQ(thing->placement().position(), (eng::Vec3{1.5f, 1, 10}));
  // Putting it down does not hand it back to the physics: the body stays kinematic and the skull
  // remains where it was released.
  EXPECT_TRUE(thing->part<eng::PhysicsBody>()->isKinematic());
  EXPECT_TRUE(thing->placement().child(0)->object().activeSelf());
  EXPECT_FALSE(shown("Hand"));
  EXPECT_FALSE(shown("PutSkull"));
}

TEST_F(Skull, AGrabOutOfReachChangesNothingButWhetherThePlayerWasNear) {
  // A successful grab and put come first so that the near flag is true; only then does the failed
  // grab show that it clears the flag.
  skull().TO();
  skull().put();
  playerAt(-0.01f);
  skull().TO();
  EXPECT_FALSE(skull().playerWasNear());
  EXPECT_FALSE(skull().carried());
  EXPECT_EQ(thing->placement().parent(), nullptr);
  EXPECT_TRUE(thing->placement().child(0)->object().activeSelf());
}

TEST_F(Skull, PutWithNothingCarriedDoesNothing) {
  skull().put();
  EXPECT_FALSE(shown("PutSkull"));
  EXPECT_FALSE(shown("Hand"));
  EXPECT_TRUE(thing->placement().child(0)->object().activeSelf());
  // The grab control follows the distance, so a put that has nothing to release leaves it showing.
  EXPECT_TRUE(shown("GrabSkull"));
}

TEST_F(Skull, TheGhostPassesTheTrapUntilTheSkullIsDeliveredThenItIsDestroyed) {
  auto& trap = *w.object("Trap").behaviour<game::GhostTrap>();
  auto& hearth = *w.object("Hearth").behaviour<game::SkullDelivery>();
  EXPECT_FALSE(shown("Trap"));  // off: the ghost floating in meets nothing
  // Another collider in the hearth must not count as a delivery.
  hearth.zoneEnter(collider("Other"));
  EXPECT_FALSE(shown("Fire"));
  // The skull is taken up first so that the hand is showing and the delivery has something to
  // hide.
  skull().TO();
  hearth.zoneEnter(*thing->part<eng::Collider>());
  EXPECT_FALSE(shown("Dark"));
  EXPECT_TRUE(shown("Bright"));
  EXPECT_TRUE(shown("Fire"));
  EXPECT_FALSE(shown("Drip"));
  EXPECT_FALSE(shown("Hand"));
  EXPECT_TRUE(shown("Trap"));
  w.frame(kDt);
  // Counts cannot be negative, so a sum of zero means that both the skull and its grab control are
  // gone, after the frame that lets the removal happen.
  EXPECT_EQ(test::countNamed(w.scene(), "skull") + test::countNamed(w.scene(), "GrabSkull"), 0u);
  trap.zoneEnter(collider("Other"));
  w.frame(kDt);
  EXPECT_EQ(test::countNamed(w.scene(), "Ghost"), 1u);
  // The collider belongs to the child Ghost_1, yet the whole ghost that the trap was given has to
  // disappear.
  trap.zoneEnter(collider("Ghost/Ghost_1"));
  w.frame(kDt);
  EXPECT_EQ(test::countNamed(w.scene(), "Ghost"), 0u);
}

// One object carries two behaviours that watch the same player at different distances: the mummy's
// control at 1.5 and the hint at the 4 given in the scene.
class Mummy : public ::testing::Test {
 protected:
  test::GameWorld w;
  void SetUp() override {
    w.loadText(R"({"objects": [
      {"name": "player", "position": [1.5, 0, 0]},
      {"name": "MummyButton", "active": false}, {"name": "Lying"}, {"name": "Awake", "active": false},
      {"name": "Second", "active": false}, {"name": "SecondCam", "active": false},
      {"name": "First"}, {"name": "FirstCam"}, {"name": "Dust", "active": false}, {"name": "Hint", "active": false},
      {"name": "Mummy", "behaviours": [
        {"class": "mumystay", "player": "player", "click": "MummyButton", "mumymul": "Lying", "mumyreal": "Awake",
         "Player": "Second", "Cam": "SecondCam", "ControlPlayer": "First", "ControlCam": "FirstCam", "burst": "Dust"},
        {"class": "gungrab", "player": "player", "Camera": "Hint", "num": 4}]}
    ]})");
    w.frame(kDt);
  }
  bool shown(const char* n) { return w.object(n).activeSelf(); }
  // The mummy is given no position and the player moves along x only, so x is the distance between
  // them.
  void playerAt(float x) {
    w.object("player").placement().setPosition({x, 0, 0});
    w.frame(kDt);
  }
};

TEST_F(Mummy, ItsControlShowsWithinReachAndHandsPlayToTheSecondPlayerForGood) {
  EXPECT_TRUE(shown("MummyButton"));
  EXPECT_TRUE(shown("Hint"));
  // At 1.51 the button hides while the hint stays, at 4.01 the hint hides too, and exactly 4
  // brings it back, so that limit is included.
  playerAt(1.51f);
  EXPECT_FALSE(shown("MummyButton"));
  playerAt(4.01f);
  EXPECT_FALSE(shown("Hint"));
  playerAt(4);
  EXPECT_TRUE(shown("Hint"));
  playerAt(1);
  w.object("Mummy").behaviour<game::Mummy>()->clickk();
  for (const char* off : {"Lying", "First", "FirstCam"}) EXPECT_FALSE(shown(off)) << off;
  for (const char* on : {"Awake", "Second", "SecondCam", "Dust"}) EXPECT_TRUE(shown(on)) << on;
  w.frame(kDt);
  EXPECT_EQ(test::countNamed(w.scene(), "MummyButton"), 0u);
  // The button no longer exists, so the per-frame distance test has to cope without it; the error
  // count at the end would show if it did not.
  playerAt(0.5f);  // near again: nothing comes back
  EXPECT_FALSE(shown("First"));
  EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
