// The exploration run's behaviours on small scenes: ExplorationRun (markers, the record, the two
// labels, the follow point, the hand-over at the hall, the goal), RoomVariants, ProximityToggle
// and RandomPick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "support/GameWorld.h"

namespace {
using eng::Vec3;

// The boy walks along +x; markers stand across his way at x 10 (checker1), 20 (the hall), 30
// (checker3) and 40 (the goal). The dog carries gainreached and trails him until the hall.
constexpr const char* kRun = R"({"objects": [
  {"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [
    {"name": "Hi", "parts": [{"type": "UiRect"}, {"type": "TextLabel", "text": "unset"}]},
    {"name": "R", "parts": [{"type": "UiRect"}, {"type": "TextLabel", "text": "unset"}]},
    {"name": "Continue", "active": false, "parts": [{"type": "UiRect"}]},
    {"name": "Stick", "active": false, "parts": [{"type": "UiRect"}]}]},
  {"name": "Boy", "children": [{"name": "BoyCam", "parts": [{"type": "ViewCamera"}]}]},
  {"name": "Dog", "position": [-1, 0, 0],
   "parts": [{"type": "PhysicsBody", "isKinematic": true, "useGravity": false}, {"type": "SphereCollider", "radius": 0.3}],
   "behaviours": [{"class": "gainreached", "Continue": "Canvas/Continue", "HiLevel": "Canvas/Hi", "RLevel": "Canvas/R",
     "controlplayer": "Dog", "currentplayer": "Boy", "controlplayercam": "DogCam", "currentplayercam": "Boy/BoyCam",
     "joystick": "Canvas/Stick", "distance": 1, "height": 0.5, "smoothness": 0.2, "camTarget": "Boy"}]},
  {"name": "DogCam", "active": false, "parts": [{"type": "ViewCamera"}]},
  {"name": "checker1", "position": [10, 0, 0], "parts": [{"type": "BoxCollider", "trigger": true, "size": [0.4, 4, 20]}]},
  {"name": "hallcheck", "position": [20, 0, 0], "parts": [{"type": "BoxCollider", "trigger": true, "size": [0.4, 4, 20]}]},
  {"name": "checker3", "position": [30, 0, 0], "parts": [{"type": "BoxCollider", "trigger": true, "size": [0.4, 4, 20]}]},
  {"name": "gain", "position": [40, 0, 0], "parts": [{"type": "BoxCollider", "trigger": true, "size": [0.4, 4, 20]}]}
]})";

// A world with the run scene and a few moves.
struct RunWorld {
  // The stored record has to be in place before the scene loads, so that the run finds it at its
  // begin. A negative record, the default, writes nothing and stands for a player who has never
  // run; a record of 0 is written like the others.
  test::GameWorld w;
  void open(float record = -1) {
    if (record >= 0) w.prefs->setFloat("hlevel", record);
    w.loadText(kRun);
    w.frame();
  }
  std::string label(const char* path) { return w.object(path).part<eng::TextLabel>()->text; }
  Vec3 at(const char* path) { return w.object(path).placement().position(); }
  // The boy goes to x, and the dog (following, or on its own after the hall) gets there.
  void boyTo(float x) {
    // The boy jumps there in one go, but the dog is eased to a point 1 behind him and so passes
    // through the markers on the way. With x 12 it settles near 11, past checker1 at 10; with x 22
    // it would settle at 21, but the hall at 20 ends the following and it stays about there.
    w.object("Boy").placement().setPosition({x, 0, 0});
    w.run(1.5);
  }
  // Walks the dog there in small steps, a physics step each.
  void dogTo(float x) {
    // A marker is 0.4 thick and the dog's sphere has radius 0.3, so they overlap over 1 m of its
    // way, from 9.5 to 10.5 for checker1. Steps of 0.2 land inside that stretch several times; one
    // long jump would pass over the marker unnoticed. The clamp shortens the last step, so the dog
    // ends on x itself, whichever way it goes. Use this after the hall, since before it the
    // following would pull the dog elsewhere.
    eng::Placement& dog = w.object("Dog").placement();
    for (float from = dog.position().x; std::abs(x - from) > 1e-3f;) {
      from += std::clamp(x - from, -0.2f, 0.2f);
      dog.setPosition({from, 0, 0});
      w.frame(0.02);
    }
    // Two more frames let a marker met on the last step reach the stored values and the labels.
    w.frames(2);
  }
  float key(const char* k) { return w.prefs->getFloat(k); }
};

class Run : public ::testing::Test, protected RunWorld {};

TEST_F(Run, TheFirstRunEverShowsTheTVRoomOnBothLabels) {
  open();
  EXPECT_EQ(label("Canvas/R"), "Lastly You Reached TVRoom");
  EXPECT_EQ(label("Canvas/Hi"), "The Farest Point is TVRoom");
  // Presence is checked apart from the value, so the test does not lean on what getFloat gives for
  // a missing key.
  EXPECT_TRUE(w.prefs->has("rl"));
  EXPECT_EQ(key("rl"), 0);
}

TEST_F(Run, TheFirstMarkerForTheFirstTimeSaysTheCorridorComesNext) {
  open();
  boyTo(12);
  EXPECT_EQ(key("rl"), 1);
  EXPECT_EQ(key("hlevel"), 1);
  // This text stands in place of the usual farthest-point line when checker1 raises the record
  // from 0 to 1. The comparison is byte by byte, the closing bracket included, so the file's
  // encoding must stay as it is.
  EXPECT_EQ(label("Canvas/Hi"), "А теперь коридор)");
  EXPECT_EQ(label("Canvas/R"), "Lastly You Reached BedRoom");
}

// Marker 3 gives the larger of the old record and 3: 5 stays 5, 2 becomes 3, 8 stays 8. The run's
// own value is 3 in each case, so the two labels differ wherever the record is ahead.
TEST(RunRecord, OnlyGrows) {
  struct Case {
    float record;
    float marker;  // where the dog goes, after the hall
    float rl, hlevel;
    const char* reached;
    const char* farthest;
  } cases[] = {
      {5, 31, 3, 5, "Lastly You Reached Kitchen", "The Farest Point is ShopStreet"},  // a record of 5 stays
      {2, 31, 3, 3, "Lastly You Reached Kitchen", "The Farest Point is Kitchen"},
      {8, 31, 3, 8, "Lastly You Reached Kitchen", "The Farest Point is Finish"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // A new world for each case, so that no stored value carries over from the one before.
    RunWorld run;
    run.open(c.record);
    run.boyTo(22);  // through checker1 and the hall: the dog runs on by itself from here
    run.dogTo(c.marker);
    EXPECT_EQ(run.key("rl"), c.rl);
    EXPECT_EQ(run.key("hlevel"), c.hlevel);
    EXPECT_EQ(run.label("Canvas/R"), c.reached);
    EXPECT_EQ(run.label("Canvas/Hi"), c.farthest);
  }
}

TEST_F(Run, WalkingBackOverAnEarlierMarkerLowersTheRunButNotTheRecord) {
  open();
  boyTo(22);
  dogTo(31);
  // The rest means something only if the record has reached 3, so the test stops here otherwise.
  ASSERT_EQ(key("hlevel"), 3);
  dogTo(25);
  // At 9 the dog's sphere ends at 9.3, clear of checker1, which begins at 9.8. The next move is
  // therefore a fresh entry into it, and the last marker entered decides rl.
  dogTo(9);
  dogTo(11);  // back over checker1
  EXPECT_EQ(key("rl"), 1);
  EXPECT_EQ(key("hlevel"), 3);
  EXPECT_EQ(label("Canvas/R"), "Lastly You Reached BedRoom");
  EXPECT_EQ(label("Canvas/Hi"), "The Farest Point is Kitchen");
}

TEST(RunRecord, AMarkerMetBeforeTheFirstTickLeavesTheRecordAsItWas) {
  test::GameWorld w;
  w.prefs->setFloat("hlevel", 5);
  std::string text = kRun;
  // The 22 characters replaced are exactly the dog's old position entry. If that entry in kRun is
  // reworded, find fails and replace throws, so the test cannot quietly go on with the dog at its
  // usual place.
  text.replace(text.find(R"("position": [-1, 0, 0])"), 22, R"("position": [10, 0, 0])");  // the dog starts on checker1
  w.loadText(text);
  w.frames(3);
  EXPECT_EQ(w.prefs->getFloat("rl"), 1);
  // The marker alone would make the record 1. Keeping 5 shows that an early marker does not
  // overwrite a record the run has yet to take up.
  EXPECT_EQ(w.prefs->getFloat("hlevel"), 5);
}

TEST_F(Run, AValueOutsideTheAreasLeavesALabelAsItWas) {
  open();
  // One value lies above the last area, one below the first and one between two whole numbers. The
  // label still holds the text that open gave it for a record of 0, so the same text is expected
  // each time.
  for (float bad : {9.0f, -1.0f, 2.5f}) {
    w.prefs->setFloat("hlevel", bad);
    w.frame();
    EXPECT_EQ(label("Canvas/Hi"), "The Farest Point is TVRoom") << bad;
  }
}

TEST_F(Run, UntilTheHallTheDogKeepsToAFollowPointBehindTheBoy) {
  open();
  // The boy moves in x and z together to show that the distance is taken off x alone: from (4, 0,
  // 2) the follow point is (4 - 1, 0.5, 2).
  w.object("Boy").placement().setPosition({4, 0, 2});
  w.frame();
  const Vec3 first = at("Dog");
  EXPECT_GT(first.x, -1) << "it set off";
  EXPECT_LT(first.x, 2.9f) << "smoothly, not at once";
  w.run(3);
  EXPECT_NEAR(at("Dog").x, 3, 0.01f) << "distance back along -x";
  EXPECT_NEAR(at("Dog").y, 0.5f, 0.01f) << "height up";
  EXPECT_NEAR(at("Dog").z, 2, 0.01f);
}

TEST_F(Run, AtTheHallControlPassesToTheDogItsCameraAndTheJoystick) {
  open();
  EXPECT_TRUE(w.object("Boy").activeSelf());
  EXPECT_FALSE(w.object("DogCam").activeSelf());
  boyTo(22);
  EXPECT_FALSE(w.object("Boy").activeSelf());
  EXPECT_FALSE(w.object("Boy/BoyCam").activeSelf());
  EXPECT_TRUE(w.object("Dog").activeSelf());
  EXPECT_TRUE(w.object("DogCam").activeSelf());
  EXPECT_TRUE(w.object("Canvas/Stick").activeSelf());
  // The follow point is no more: the dog stays where it is whatever the boy does.
  const Vec3 dog = at("Dog");
  // The hall switched the boy off. He is switched on again so that the dog's standing still cannot
  // be put down to his being inactive; the exact comparison below would catch even a small
  // remaining pull.
  w.object("Boy").setActive(true);
  w.object("Boy").placement().setPosition({5, 0, 5});
  w.run(1);
  EXPECT_EQ(at("Dog"), dog);
}

TEST_F(Run, TheGoalShowsContinue) {
  open();
  boyTo(22);
  // At 35 the dog has passed checker3 but is well short of the goal at 40, so Continue must still
  // be hidden.
  dogTo(35);
  EXPECT_FALSE(w.object("Canvas/Continue").activeSelf());
  dogTo(40);
  EXPECT_TRUE(w.object("Canvas/Continue").activeSelf());
}

// RoomVariants: the variants of the first two rooms, and the rooms left behind.
constexpr const char* kRooms = R"({"objects": [
  {"name": "lr", "active": false}, {"name": "lr180", "active": false},
  {"name": "br", "active": false}, {"name": "br1", "active": false},
  {"name": "planelr", "active": false}, {"name": "planelr1", "active": false},
  {"name": "planebr", "active": false}, {"name": "planebr1", "active": false},
  {"name": "Rooms", "behaviours": [{"class": "randomrooms", "lr": "lr", "lr180": "lr180", "br": "br", "br1": "br1",
    "planelr": "planelr", "planelr1": "planelr1", "planebr": "planebr", "planebr1": "planebr1"}]}
]})";

bool on(const test::GameWorld& w, const char* path) { return w.object(path).activeSelf(); }

// NE on two flags means exactly one of the pair is on. The seeds are fixed, and over the 24 of
// them both variants of each room must turn up, which is what the two sets collect.
TEST(RoomVariants, EachRunDrawsOneVariantOfEachOfTheFirstTwoRoomsAndKeepsTheSecondsDraw) {
  std::set<int> first, second;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    test::GameWorld w(eng::RuntimeConfig{seed});
    w.loadText(kRooms);
    w.frame();
    EXPECT_NE(on(w, "lr"), on(w, "lr180")) << seed;
    EXPECT_EQ(on(w, "planelr"), on(w, "lr")) << "the first room's surface goes with it";
    EXPECT_EQ(on(w, "planelr1"), on(w, "lr180"));
    EXPECT_NE(on(w, "br"), on(w, "br1"));
    EXPECT_EQ(w.prefs->getInt("brnum"), on(w, "br1") ? 1 : 0) << "written as an int";
    EXPECT_FALSE(on(w, "planebr") || on(w, "planebr1")) << "the second room's surface waits";
    first.insert(on(w, "lr180") ? 1 : 0);
    second.insert(w.prefs->getInt("brnum"));
  }
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(second.size(), 2u);
}

// Each row jumps straight from the start to its rl, so a row shows what that value does by itself
// and not what earlier ones would have left. That is why the first room is still on at rl 3.
TEST(RoomVariants, AsTheRunGoesOnTheRoomsBehindAreSwitchedOff) {
  struct Case {
    float rl;
    int brnum;
    bool lrGone, brGone, lrPlanesGone;
    const char* brPlane;  // the second room's surface that shows, or null
  } cases[] = {
      {0, 0, false, false, false, nullptr},   {1, 0, false, false, true, "planebr"},
      {1, 1, false, false, true, "planebr1"}, {2, 0, true, false, false, nullptr},
      {3, 1, false, true, false, nullptr},    {4, 1, false, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rl " << c.rl << " brnum " << c.brnum);
    // A seed whose draw of the second room is the case's.
    std::uint64_t seed = 1;
    // The second room's draw is looked for, not written into brnum, because the room switched on
    // and the stored number have to agree. The test above shows that both numbers turn up within
    // seeds 1 to 24, and the same seed then repeats the draw in the real world below.
    for (;; ++seed) {
      test::GameWorld probe(eng::RuntimeConfig{seed});
      probe.loadText(kRooms);
      probe.frame();
      if (probe.prefs->getInt("brnum") == c.brnum) break;
    }
    test::GameWorld w(eng::RuntimeConfig{seed});
    w.loadText(kRooms);
    w.frame();
    // Set only after the first frame, so that the variants are drawn before the run moves on.
    w.prefs->setFloat("rl", c.rl);
    w.frames(2);
    EXPECT_EQ(on(w, "lr") || on(w, "lr180"), !c.lrGone);
    EXPECT_EQ(on(w, "br") || on(w, "br1"), !c.brGone);
    // False in the table means only that the row makes no claim about these surfaces, so they are
    // checked just where it is true.
    if (c.lrPlanesGone) {
      EXPECT_FALSE(on(w, "planelr") || on(w, "planelr1"));
    }
    // The null test comes first because a std::string must not be built from a null pointer.
    EXPECT_EQ(on(w, "planebr"), c.brPlane && std::string(c.brPlane) == "planebr");
    EXPECT_EQ(on(w, "planebr1"), c.brPlane && std::string(c.brPlane) == "planebr1");
  }
}

TEST(ProximityToggle, ShowsItsObjectWhileThePlayerIsWithinTheDistanceTheBoundaryIncluded) {
  struct Case {
    Vec3 player;
    bool shown;
  } cases[] = {{{4.9f, 0, 0}, true}, {{5, 0, 0}, true}, {{3, 4, 0}, true}, {{5.01f, 0, 0}, false}, {{0, 0, -7}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player.x);
    test::GameWorld w;
    w.loadText(R"({"objects": [{"name": "Player"}, {"name": "Room"},
      {"name": "Near", "behaviours": [{"class": "howfar", "player": "Player", "room": "Room", "distance": 5}]}]})");
    // Near and Room both stand at the origin, so the distance is the length of this position: (3,
    // 4, 0) gives exactly 5 and still counts as near, 5.01 does not. The room starts switched on,
    // so the far cases prove that it is switched off.
    w.object("Player").placement().setPosition(c.player);
    w.frames(2);
    EXPECT_EQ(on(w, "Room"), c.shown);
  }
}

TEST(RandomPick, SwitchesOnOneOfEightAndLeavesTheOthersAsTheSceneGaveThem) {
  std::set<int> drawn;
  for (std::uint64_t seed = 1; seed <= 80; ++seed) {
    test::GameWorld w(eng::RuntimeConfig{seed});
    std::ostringstream text;
    text << R"({"objects": [)";
    // Only h3 starts switched on. The comma after each entry is right for the last one too, since
    // Pick follows it.
    for (int i = 1; i <= 8; ++i) text << R"({"name": "h)" << i << R"(", "active": )" << (i == 3 ? "true" : "false") << "},";
    text << R"({"name": "Pick", "behaviours": [{"class": "randomhit")";
    for (int i = 1; i <= 8; ++i) text << R"(, "hit)" << i << R"(": "h)" << i << '"';
    text << "}]}]}";
    w.loadText(text.str());
    w.frame();
    static const char* const kNames[] = {"h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"};
    int shown = 0, chosen = -1;
    for (int i = 1; i <= 8; ++i)
      if (on(w, kNames[i - 1]) && i != 3) {
        ++shown;
        chosen = i;
      }
    EXPECT_TRUE(on(w, "h3")) << "switched on by the scene, it stays";
    EXPECT_LE(shown, 1);
    // A draw of 5 leaves h3 and h5 on, so shown is 1 and chosen 5. A draw of 3 changes nothing
    // that can be seen, so no other object being on is counted as a 3.
    drawn.insert(shown == 0 ? 3 : chosen);
  }
  EXPECT_EQ(drawn.size(), 8u) << "every one of the eight is drawn sometimes";
}

}  // namespace
