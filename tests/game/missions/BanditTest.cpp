// The bandit and its grab zone, the win and the level numbers, the label and the analytics
// events, the persons, the player's body, the ship and the blinker.
#include <gtest/gtest.h>

#include "MissionField.h"
#include "engine/anim/AnimController.h"
#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/media/ParticleEffect.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/UiRect.h"
#include "game/missions/EscapingBandit.h"
#include "game/missions/MissionPlayer.h"
#include "game/missions/PirateGuard.h"
#include "game/missions/TownGuard.h"

namespace {
using missiontest::Field;
using missiontest::json;

// Asks the scene whether a path is still there, for things a test expects to be destroyed;
// activeSelf is for those merely hidden.
bool exists(test::GameWorld& w, const std::string& path) { return w.scene().find(path) != nullptr; }
// Matches the full name with "(Clone)", so the model of the same name under Templates is not
// counted.
int copiesOf(test::GameWorld& w, const std::string& name) {
  int n = 0;
  w.scene().forEachObject([&](const eng::SceneObject& o) { n += o.name() == name + "(Clone)"; });
  return n;
}
// A thing dropped into the bandit's grab zone.
json thingIntoTheZone(const std::string& name, float x = 0) { return missiontest::throwable(name, {x, 4, 8}, true); }

// ---- the level label ----

struct Label {
  // Stored counting from zero and shown counting from one: 4 gives "Level #5", and 0.5 gives
  // "Level #1.5".
  float lvlNumber;
  const char* shown;
};
class LevelLabel : public ::testing::TestWithParam<Label> {};

TEST_P(LevelLabel, ShowsTheMissionCountedFromOneOnBothCaptionsAndReportsTheStart) {
  test::GameWorld w;
  // A 0 is not written, so that case runs with the key unset, as on a fresh save.
  if (GetParam().lvlNumber != 0) w.prefs->setFloat("LvlNumber", GetParam().lvlNumber);
  w.loadText(R"({"objects": [
    {"name": "Back", "parts": [{"type": "TextLabel"}]}, {"name": "Main", "parts": [{"type": "TextLabel"}]},
    {"name": "Label", "behaviours": [{"class": "textLevelNumScript", "TextBack": "Back", "TextMain": "Main"}]}]})");
  w.frame();
  EXPECT_EQ(w.object("Back").part<eng::TextLabel>()->text, GetParam().shown);
  EXPECT_EQ(w.object("Main").part<eng::TextLabel>()->text, GetParam().shown);
  // The time is copied from the event itself, so the whole object can be compared: a missing or
  // extra field fails, while the time may be whatever it is.
  EXPECT_EQ(w.runtime->analytics().last(), (json{{"event", "game_started"}, {"label", GetParam().shown},
                                                 {"time", w.runtime->analytics().last()["time"]}}));
  EXPECT_TRUE(w.log().containsText("Baaam"));
}

INSTANTIATE_TEST_SUITE_P(Mission, LevelLabel,
                         ::testing::Values(Label{0, "Level #1"}, Label{1, "Level #2"}, Label{4, "Level #5"},
                                           Label{0.5f, "Level #1.5"}));

// ---- the bandit's begin ----

TEST(Bandit, TheFirstMissionSceneToBeginStoresTheFirstMissionAndSaysWhichIsStored) {
  test::GameWorld w;
  // Set to 1 beforehand so that the 0 read after the opening proves that the begin clears it.
  w.prefs->setFloat("pyramidCheck", 1);
  missiontest::open(w);
  EXPECT_EQ(w.prefs->getString("LvlName"), "mission");
  EXPECT_EQ(w.prefs->getFloat("AssignMission"), 1);
  EXPECT_EQ(w.prefs->getFloat("pyramidCheck"), 0);
  EXPECT_TRUE(w.log().containsText("mission"));
}

TEST(Bandit, OnceAMissionIsAssignedItsBeginLeavesTheStoredOneAlone) {
  test::GameWorld w;
  // With this flag already 1 the begin must not store its own "mission" over the "mission3" below.
  w.prefs->setFloat("AssignMission", 1);
  w.prefs->setString("LvlName", "mission3");
  missiontest::open(w);
  EXPECT_EQ(w.prefs->getString("LvlName"), "mission3");
  EXPECT_TRUE(w.log().containsText("mission3"));
}

TEST(Bandit, TheGreenAreaShowsWhileAThingIsCarried) {
  test::GameWorld w;
  missiontest::open(w);
  // Has to come after open(), because the begin sets it back to 0. The area then follows the
  // setting both ways within a frame.
  w.prefs->setFloat("pyramidCheck", 1);
  w.frame();
  EXPECT_TRUE(w.object("Bandit/Area").activeSelf());
  w.prefs->setFloat("pyramidCheck", 0);
  w.frame();
  EXPECT_FALSE(w.object("Bandit/Area").activeSelf());
}

// ---- the hand-over ----

TEST(HandOver, AThingInTheGrabZoneGoesToTheBanditWhoRunsAndThePiratesGiveChase) {
  test::GameWorld w;
  w.prefs->setFloat("money", 20);
  Field f;
  // It starts at height 4, right above the bandit, inside the zone's volume, which reaches from
  // the ground up to 6.
  f.extra.push_back(thingIntoTheZone("Gold"));
  missiontest::open(w, f);
  w.run(1.0);
  EXPECT_FALSE(exists(w, "Gold"));
  EXPECT_TRUE(w.object("Bandit/Hands").activeSelf());
  // 100 for the thing on top of the 20 stored before the load.
  EXPECT_EQ(w.prefs->getFloat("money"), 120);
  EXPECT_EQ(w.prefs->getFloat("BanditGrabbed"), 1);
  EXPECT_EQ(w.prefs->getFloat("canPersonRun"), 1);
  // The thing carries a solid box and a trigger of its own, yet the hand-over must count once.
  EXPECT_EQ(w.object("Bandit/Zone").part<eng::ParticleEffect>()->playCount(), 1u);
  EXPECT_TRUE(w.object("Bandit").part<eng::AnimController>()->getBool("run"));
  for (const char* p : {"PirateA", "PirateB"}) {
    auto& pirate = *w.object(p).behaviour<game::PirateGuard>();
    EXPECT_TRUE(pirate.run) << p;
    EXPECT_EQ(pirate.target.get(), &w.object("Bandit/Zone").placement()) << p << " chases the zone as it moves";
    EXPECT_TRUE(w.object(std::string(p) + "/Arrr").activeSelf());
  }
}

TEST(HandOver, ASecondThingPaysAgainAndSendsThePiratesAgain) {
  test::GameWorld w;
  Field f;
  f.extra.push_back(thingIntoTheZone("Gold"));
  // Silver waits far off at (-9, -9), out of reach of the zone, until the test moves it.
  f.extra.push_back(missiontest::throwable("Silver", {-9, 0.3, -9}, true));
  missiontest::open(w, f);
  w.run(0.6);
  ASSERT_FALSE(exists(w, "Gold"));
  auto& a = *w.object("PirateA").behaviour<game::PirateGuard>();
  // The first hand-over has set both of these. They are cleared by hand so that the checks below
  // pass only if the second one sends the pirate again.
  a.run = false;
  a.target = nullptr;
  // Read at this moment because the bandit has been running since the first hand-over; its place
  // in the set-up would miss the zone.
  const eng::Vec3 bandit = w.object("Bandit").placement().position();
  w.object("Silver").placement().setPosition({bandit.x, 1, bandit.z});
  w.run(0.2);
  EXPECT_FALSE(exists(w, "Silver"));
  // Two payments of 100, from an empty purse.
  EXPECT_EQ(w.prefs->getFloat("money"), 200);
  EXPECT_EQ(w.object("Bandit/Zone").part<eng::ParticleEffect>()->playCount(), 2u);
  EXPECT_TRUE(a.run);
  EXPECT_EQ(a.target.get(), &w.object("Bandit/Zone").placement());
}

TEST(HandOver, TheBanditRunsToWhereItsTargetPointWasAtTheHandOver) {
  test::GameWorld w;
  Field f;
  f.extra.push_back(thingIntoTheZone("Gold"));
  missiontest::open(w, f);
  w.run(0.6);
  const eng::Vec3 first = w.object("Bandit").part<eng::NavAgent>()->destination();
  // Moves the point once the run has begun. The destination is compared exactly, so the bandit
  // must have taken a position at the hand-over and not follow the object.
  w.object("CubeToRun").placement().setPosition({10, 0, 16});
  w.run(0.3);
  EXPECT_EQ(w.object("Bandit").part<eng::NavAgent>()->destination(), first);
}

// ---- the win ----

struct Won {
  float stored;  // "LvlNumber" while the mission is played (the bandit names 1 for the next)
  float next;    // what the win stores
  const char* label;
};
void PrintTo(const Won& c, std::ostream* os) { *os << "LvlNumber " << c.stored; }
class Win : public ::testing::TestWithParam<Won> {};

// The next mission takes the bandit's number or, round the loop, one past the mission just won.
TEST_P(Win, TheBanditMeetingCubeToRunWinsTheMissionOnceAndMovesTheSaveOnNumberingOn) {
  test::GameWorld w;
  // As with the label, 0 leaves the key unset, which is how the first mission is played.
  if (GetParam().stored != 0) w.prefs->setFloat("LvlNumber", GetParam().stored);
  Field f;
  f.extra.push_back(thingIntoTheZone("Gold"));
  missiontest::open(w, f);
  // Ample time: the hand-over comes early, and the bandit then needs about a second and a half to
  // touch the cube.
  w.runUntil(6.0);
  ASSERT_TRUE(w.object("Bandit").behaviour<game::EscapingBandit>()->won());
  EXPECT_EQ(w.runtime->clock().timeScale, 0.000000001f);
  EXPECT_TRUE(w.object("Canvas/WinCont").activeSelf());
  // The name comes from the bandit's own fields in Field::text(), and so does the 1 it offers as
  // the next number. With 4 stored the win keeps 5 and not that 1.
  EXPECT_EQ(w.prefs->getString("LvlName"), "mission2");
  EXPECT_EQ(w.prefs->getFloat("LvlNumber"), GetParam().next);
  const json last = w.runtime->analytics().last();
  EXPECT_EQ(last["event"], "game_finished");
  EXPECT_EQ(last["completed"], true);
  EXPECT_EQ(last["score"], 0);
  // With 4 stored this must read "Level #5". A label made after the new number was saved would
  // read "Level #6", so the report has to use the old one.
  EXPECT_EQ(last["label"], GetParam().label) << "the label of the mission just won";
  // The field has no level label, so no game_started is sent, and this one event shows that the
  // win is reported once though time runs on after it.
  EXPECT_EQ(w.runtime->analytics().sent(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Bandit, Win,
                         ::testing::Values(Won{0, 1, "Level #1"},    // the first mission: the bandit's number
                                           Won{4, 5, "Level #5"},    // round the loop: the numbers go on
                                           Won{10, 11, "Level #11"}));

TEST(Win, AMissionLostAlreadyIsNotWonWhenTheBanditGetsAwayAfter) {
  test::GameWorld w;
  Field f;
  f.personC = missiontest::person("PersonC", {0, 0, -8});  // where the player stands: it catches him at once
  f.pirateA = missiontest::pirate("PirateA", {-18, 0, -18});  // too far to catch the bandit
  f.pirateB = missiontest::pirate("PirateB", {18, 0, -18});
  f.extra.push_back(thingIntoTheZone("Gold"));
  missiontest::open(w, f);
  w.runUntil(6.0);
  EXPECT_FALSE(exists(w, "Player")) << "caught while the bandit ran";
  const auto* bandit = w.object("Bandit").behaviour<game::EscapingBandit>();
  EXPECT_FALSE(bandit->won());
  EXPECT_FALSE(w.object("Canvas/WinCont").activeSelf());
  EXPECT_TRUE(w.object("Canvas/EndCont").activeSelf());
  // The key was not set before, so 0 means that the bandit's arrival stored nothing.
  EXPECT_EQ(w.prefs->getFloat("LvlNumber"), 0) << "the save stays on the mission lost";
  // A win would have left the clock almost stopped, as the test above shows.
  EXPECT_EQ(w.runtime->clock().timeScale, 1);
}

TEST(Win, BanditEndingLeavesOneBodyHoweverOftenItIsCalled) {
  test::GameWorld w;
  missiontest::open(w);
  auto& bandit = *w.object("Bandit").behaviour<game::EscapingBandit>();
  // Both calls come within one frame, while the bandit still exists. The reference must not be
  // used after the frame below, which removes it.
  bandit.BanditEnding();
  bandit.BanditEnding();
  EXPECT_TRUE(bandit.caught());
  w.frame();
  EXPECT_FALSE(exists(w, "Bandit"));
  EXPECT_EQ(copiesOf(w, "BanditBody"), 1);
}

// ---- the persons ----

TEST(Person, AThingThatComesNearSendsItAtThePlayerWhomItCatchesAndTheBodyBringsUpTheEndPanel) {
  test::GameWorld w;
  w.prefs->setFloat("LvlNumber", 2);
  Field f;
  f.personC = missiontest::person("PersonC", {4, 0, -4});
  // Starts 3 above the person, within the taller volume that person() gives it, which reaches up
  // to about 4.1.
  f.extra.push_back(missiontest::throwable("Gold", {4, 3, -4}, true));
  missiontest::open(w, f);
  // Stands for PLAY having been pressed; without it a person stays where it is, as a later test
  // shows.
  w.prefs->setFloat("GrabUpTrue", 1);
  auto& person = *w.object("PersonC").behaviour<game::TownGuard>();
  w.run(0.5);
  EXPECT_TRUE(person.run);
  EXPECT_EQ(person.targetPlace.get(), &w.object("Player").placement());
  // Runs frame by frame up to the catch, with 600 as a limit, so that the 4 s below are measured
  // from the catch itself and not from a guess at when it happens.
  for (int i = 0; i < 600 && exists(w, "Player"); ++i) w.frame();
  EXPECT_FALSE(exists(w, "Player"));
  EXPECT_EQ(copiesOf(w, "PlayerBody"), 1);
  EXPECT_TRUE(person.stay);
  EXPECT_EQ(w.object("PersonC").part<eng::AnimController>()->triggerLog(), (std::vector<std::string>{"punch"}));
  const json last = w.runtime->analytics().last();
  EXPECT_EQ(last["event"], "game_finished");
  EXPECT_EQ(last["completed"], false);
  // LvlNumber 2 is the third mission, since the label counts from one.
  EXPECT_EQ(last["label"], "Level #3");
  // 3.9 s and then 0.2 s more bracket the 4 s wait of the body.
  w.run(3.9);
  EXPECT_FALSE(w.object("Canvas/EndCont").activeSelf());
  w.run(0.2);
  EXPECT_TRUE(w.object("Canvas/EndCont").activeSelf()) << "the body's end panel, 4 s after the catch";
  // Leaves time for a reload to start, if there were one, before the scene's name is checked.
  w.run(5);
  EXPECT_EQ(w.scene().name(), "Test") << "the mission waits on its end panel: TRY AGAIN reloads it";
  EXPECT_FALSE(w.object("Canvas/Loading").activeSelf());
}

TEST(Person, ACatchOfTheBanditIsReportedAsNotCompletedAndTheEndPanelFollowsTwoSecondsLater) {
  test::GameWorld w;
  Field f;
  // Placed 3 from the bandit and already running. Its volume of 2.5 and the bandit's of 0.4 leave
  // a gap of 0.1, so the catch falls well within the 0.3 s below.
  f.personC = missiontest::person("PersonC", {3, 0, 8}, {{"stay", false}, {"run", true}, {"targetPlace", "Bandit"}});
  missiontest::open(w, f);
  w.prefs->setFloat("GrabUpTrue", 1);
  w.run(0.3);
  EXPECT_FALSE(exists(w, "Bandit"));
  EXPECT_TRUE(w.object("PersonC").behaviour<game::TownGuard>()->banditWasSeen());
  EXPECT_EQ(w.runtime->analytics().last()["completed"], false);
  EXPECT_FALSE(w.object("Canvas/EndCont").activeSelf());
  // The catch came at some moment in the first 0.3 s, so by 2.3 s its two seconds are over
  // wherever in that span it fell.
  w.run(2.0);
  EXPECT_TRUE(w.object("Canvas/EndCont").activeSelf());
  EXPECT_FALSE(w.object("Canvas/Loading").activeSelf()) << "no reload behind the panel";
  EXPECT_EQ(w.log().errorCount(), 0u) << "it does not run after a bandit that is gone";
}

TEST(Person, SentWalkingFromTheStartItWaitsForPlay) {
  test::GameWorld w;
  Field f;
  // Running and with a target from the load, so GrabUpTrue is the one thing it lacks.
  f.personC = missiontest::person("PersonC", {3, 0, 2}, {{"stay", false}, {"run", true}, {"targetPlace", "Bandit"}});
  missiontest::open(w, f);
  w.run(3);
  auto& agent = *w.object("PersonC").part<eng::NavAgent>();
  // The agent must have no destination at all, not just stand still; the animation has to wait as
  // well.
  EXPECT_FALSE(agent.hasDestination());
  EXPECT_LT(eng::distance(w.object("PersonC").placement().position(), {3, 0, 2}), 0.05f);
  EXPECT_FALSE(w.object("PersonC").part<eng::AnimController>()->getBool("run"));
  w.prefs->setFloat("GrabUpTrue", 1);  // PLAY
  w.run(0.5);
  EXPECT_TRUE(agent.hasDestination());
  EXPECT_TRUE(w.object("PersonC").part<eng::AnimController>()->getBool("run"));
}

TEST(Person, BeginsTheGameRunning) {
  test::GameWorld w;
  // The value a won mission leaves behind. The next scene would stand frozen if its begin did not
  // put the clock back to 1.
  w.runtime->clock().timeScale = 0.000000001f;
  missiontest::open(w);
  EXPECT_EQ(w.runtime->clock().timeScale, 1);
}

// ---- the player's body ----

TEST(PlayerBody, StandsTwoSecondsThenFallsAndShowsTheEndPanelAfterFour) {
  test::GameWorld w;
  missiontest::open(w);
  // Called twice with no frame between, as when two guards reach the player at once; the second
  // call must not make another body.
  w.object("Player").behaviour<game::MissionPlayer>()->EndOfTheGame();
  w.object("Player").behaviour<game::MissionPlayer>()->EndOfTheGame();
  w.frame();
  ASSERT_EQ(copiesOf(w, "PlayerBody"), 1) << "one body however often the player is caught in a frame";
  eng::SceneObject* body = w.scene().findByName("PlayerBody(Clone)");
  // The body takes the place of the player, who stood at z = -8, and not that of its model.
  EXPECT_NEAR(body->placement().position().z, -8, 1e-4);
  // The model freezes position and rotation, which keeps the body upright until the freeze is
  // lifted.
  EXPECT_NE(body->part<eng::PhysicsBody>()->constraints(), eng::constraint::kNone);
  // Just past 2 s the freeze is gone but the panel must still be hidden; the next 2 s bring the
  // total just past 4.
  w.run(2.05);
  EXPECT_EQ(body->part<eng::PhysicsBody>()->constraints(), eng::constraint::kNone);
  EXPECT_FALSE(w.object("Canvas/EndCont").activeSelf());
  w.run(2.0);
  EXPECT_TRUE(w.object("Canvas/EndCont").activeSelf());
}

// ---- the ship ----

TEST(Ship, APirateWhoseVolumeMeetsTheShipWrecksItTheChestShowsAndTheEndPanelFourSecondsLater) {
  test::GameWorld w;
  Field f;
  // The box spans z from -5 to -3, across the way of a pirate running from z = 0 to Past at z =
  // -7.
  f.extra.push_back({{"name", "Ship"},
                     {"position", {-3, 0, -4}},
                     {"parts", {{{"type", "BoxCollider"}, {"size", {2, 2, 2}}, {"center", {0, 1, 0}}}}},
                     {"behaviours",
                      {{{"class", "burstAShip"}, {"bursting", "Ship/Burst"}, {"ship", "Ship/Hull"},
                        {"Chest", "Ship/Chest"}, {"EndCont", "Canvas/EndCont"}}}},
                     {"children",
                      {{{"name", "Burst"}, {"active", false}}, {{"name", "Hull"}}, {{"name", "Chest"}, {"active", false}}}}});
  f.extra.push_back({{"name", "Past"}, {"position", {-3, 0, -7}}});
  f.pirateA = missiontest::pirate("PirateA", {-3, 0, 0}, {{"run", true}, {"target", "Past"}});
  missiontest::open(w, f);
  // The pirate's volume of 0.8 touches the box once it reaches z = -2.2, about 1.1 s at speed 2.
  // The panel is therefore due about 5 s in: hidden at 3 s and up at 7 s.
  w.run(3.0);
  EXPECT_TRUE(w.object("Ship/Burst").activeSelf());
  EXPECT_FALSE(w.object("Ship/Hull").activeSelf());
  EXPECT_TRUE(w.object("Ship/Chest").activeSelf());
  EXPECT_FALSE(w.object("Canvas/EndCont").activeSelf());
  w.run(4.0);
  EXPECT_TRUE(w.object("Canvas/EndCont").activeSelf());
}

// ---- the blinker ----

TEST(Blink, ShowsFiveSecondsAndHidesATenthAndStopsWhileTheGameIsFrozen) {
  test::GameWorld w;
  w.loadText(R"({"objects": [{"name": "Arrow"}, {"name": "Blink", "behaviours": [{"class": "checkback", "back": "Arrow"}]}]})");
  w.frame();
  // The running total is 4.95 s (shown), 5.02 (hidden), 5.12 (shown again) and 10.12, which falls
  // in the second gap, from 10.1 to 10.2.
  w.run(4.95);
  EXPECT_TRUE(w.object("Arrow").activeSelf());
  w.run(0.07);
  EXPECT_FALSE(w.object("Arrow").activeSelf());
  w.run(0.1);
  EXPECT_TRUE(w.object("Arrow").activeSelf());
  w.run(5.0);
  EXPECT_FALSE(w.object("Arrow").activeSelf()) << "the period is 5.1 s";
  // Steps out of the gap before the clock is slowed, so the arrow is showing when the game
  // freezes.
  w.run(0.1);
  w.runtime->clock().timeScale = 0.000000001f;
  w.run(10.0);
  EXPECT_TRUE(w.object("Arrow").activeSelf());
}

}  // namespace
