// The pirates of a rescue mission: knocked out by a thrown object that is not a thing, the noise
// of a landing that sends the nearest pirate (the first listed of equally near ones, nobody once
// the alarm is on or for an object never grabbed), the quiet chase of a CatchBandit pirate and
// what it does once the bandit is gone, the alarm chase, the catches and the highlight of pirates
// under a carried object.
#include <gtest/gtest.h>

#include "MissionField.h"
#include "engine/anim/AnimController.h"
#include "engine/core/Scene.h"
#include "engine/media/ParticleEffect.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Material.h"
#include "game/missions/EscapingBandit.h"
#include "game/missions/MissionGround.h"
#include "game/missions/PirateGuard.h"
#include "game/throwing/AimTargets.h"
#include "game/throwing/Outline.h"
#include "game/throwing/Throwable.h"

namespace {
using missiontest::Field;
using missiontest::json;

// Dereferences the lookup at once, so call it only for a pirate that is still in the scene. The
// knock-out cases ask exists() instead, because there the pirate may be gone.
game::PirateGuard& pirateOf(test::GameWorld& w, const std::string& name) {
  return *w.object(name).behaviour<game::PirateGuard>();
}
bool exists(test::GameWorld& w, const std::string& path) { return w.scene().find(path) != nullptr; }
// Counts exact matches of the name plus "(Clone)", so a template standing in the scene under its
// plain name does not count as a body left behind.
int copiesOf(test::GameWorld& w, const std::string& name) {
  int n = 0;
  w.scene().forEachObject([&](const eng::SceneObject& o) { n += o.name() == name + "(Clone)"; });
  return n;
}

// ---- knock-out ----

struct Thrown {
  // Serves as the test's name suffix as well as its printout, so it may hold only characters
  // GoogleTest accepts in a test name.
  const char* what;
  bool thing;
  bool knocksOut;
};
// GoogleTest picks this up by argument-dependent lookup and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const Thrown& t, std::ostream* os) { *os << t.what; }

class KnockOut : public ::testing::TestWithParam<Thrown> {};

TEST_P(KnockOut, AThrownNonThingKnocksThePirateOutAndPaysTenAThingDoesNot) {
  test::GameWorld w;
  // Starting from 5 rather than 0 tells a payment of ten (15) apart from money that was merely set
  // to ten, and an untouched 5 shows that the thing pays nothing.
  w.prefs->setFloat("money", 5);
  Field f;
  // It has the same x and z as PirateA, 3.5 up and already marked as grabbed, so falling alone
  // brings the hit and no throw has to be played.
  f.extra.push_back(missiontest::throwable("Thrown", {-3, 3.5, 0}, GetParam().thing, true));
  missiontest::open(w, f);
  w.run(1.0);
  EXPECT_EQ(!exists(w, "PirateA"), GetParam().knocksOut);
  EXPECT_EQ(copiesOf(w, "PirateBody"), GetParam().knocksOut ? 1 : 0);
  EXPECT_EQ(w.prefs->getFloat("money"), GetParam().knocksOut ? 15 : 5);
  if (GetParam().knocksOut) {
    EXPECT_FALSE(exists(w, "Thrown")) << "the thrown object burst and made way for its remains";
    const eng::SceneObject* body = w.scene().findByName("PirateBody(Clone)");
    // Stops the test here on a missing body, since the next line dereferences the pointer.
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->placement().position().x, -3, 0.3);
    EXPECT_TRUE(exists(w, "PirateB"));
  } else {
    EXPECT_TRUE(exists(w, "Thrown"));
  }
}

INSTANTIATE_TEST_SUITE_P(Pirate, KnockOut,
                         ::testing::Values(Thrown{"crate", false, true}, Thrown{"thing", true, false}),
                         [](const auto& p) { return std::string(p.param.what); });

// ---- the noise of a landing ----

struct Noise {
  const char* name;
  // The order decides between pirates that are equally near, and a null element stands for a slot
  // left unset in the scene.
  json heard;        // GroundScript.Persons, in order
  bool grabbed;      // the landing object was grabbed before
  float alarm;       // "canPersonRun"
  // Null means that neither pirate may react.
  const char* goes;  // the pirate sent, or null
};
void PrintTo(const Noise& n, std::ostream* os) { *os << n.name; }

class Landing : public ::testing::TestWithParam<Noise> {};

TEST_P(Landing, SendsTheNearestPirateTheFirstListedOfEquallyNearOnes) {
  const Noise& n = GetParam();
  test::GameWorld w;
  Field f;
  f.heard = n.heard;
  // At x 0 and z -3 it lies about 4.24 from both pirates on the ground (3 across, 3 along), so
  // only the order of the list can decide.
  json lure = missiontest::throwable("Lure", {0, 2, -3}, false, n.grabbed);
  // Writes into the second entry of the parts, so this line depends on the order in which
  // throwable() lists them.
  lure["parts"][1]["freezePosition"] = {true, false, true};  // it falls straight: as near to both
  f.extra.push_back(lure);
  missiontest::open(w, f);
  // Must come after open(): the pirates clear this key when the mission begins, so an alarm set
  // earlier would be lost and the alarm case would check nothing.
  w.prefs->setFloat("canPersonRun", n.alarm);
  w.run(1.0);
  // Checked in every case, also where nobody is sent: it proves that the lure did land, so a
  // pirate that stays put is not just one that had nothing to hear. The play count covers a puff
  // that is already over.
  EXPECT_TRUE(w.object("Lure/Dust").part<eng::ParticleEffect>()->isPlaying() ||
              w.object("Lure/Dust").part<eng::ParticleEffect>()->playCount() > 0)
      << "every landing puffs its dust";
  for (const char* name : {"PirateA", "PirateB"}) {
    // The null test comes first because comparing a std::string with a null pointer is undefined.
    // With a null goes, both pirates are expected to stay.
    const bool sent = n.goes && std::string(name) == n.goes;
    EXPECT_EQ(pirateOf(w, name).run, sent) << name;
    // Compares addresses: the pirate must hold the lure's own placement, not a copy of the point
    // where it landed. The pirate that was not sent must not hold it either.
    EXPECT_EQ(pirateOf(w, name).target == &w.object("Lure").placement(), sent) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ground, Landing,
    ::testing::Values(Noise{"FirstListedOfTwoAsNear", {"PirateA", "PirateB"}, true, 0, "PirateA"},
                      Noise{"ListedTheOtherWayRound", {"PirateB", "PirateA"}, true, 0, "PirateB"},
                      Noise{"AnUnsetElementIsSkipped", {nullptr, "PirateB"}, true, 0, "PirateB"},
                      Noise{"NeverGrabbedMakesNoNoise", {"PirateA", "PirateB"}, false, 0, nullptr},
                      Noise{"NoNoiseIsHeardOnceTheAlarmIsOn", {"PirateA", "PirateB"}, true, 1, nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Landing, TheNearestPirateGoesAndFollowsTheObject) {
  test::GameWorld w;
  Field f;
  // At x 2 the lure is about 3.16 from PirateB and 5.83 from PirateA, so PirateB wins although
  // PirateA is listed first.
  f.extra.push_back(missiontest::throwable("Lure", {2, 2, -3}, false, true));
  missiontest::open(w, f);
  w.run(1.0);
  EXPECT_FALSE(pirateOf(w, "PirateA").run);
  ASSERT_TRUE(pirateOf(w, "PirateB").run);
  EXPECT_EQ(w.object("Ground").behaviour<game::MissionGround>()->Pirate.get(), &w.object("PirateB"));
  // Moves the lure after the landing. The destination can only change if the pirate reads its
  // target's position again while it runs.
  w.object("Lure").placement().setPosition({6, 0.3, -6});
  w.run(0.1);
  EXPECT_NEAR(w.object("PirateB").part<eng::NavAgent>()->destination().x, 6, 0.5) << "it follows the object";
  EXPECT_EQ(w.object("PirateB").part<eng::NavAgent>()->speed, 6) << "the pirate runs at its normal speed";
}

TEST(Landing, WithEveryPirateKnockedOutNobodyHearsAndNothingFails) {
  test::GameWorld w;
  Field f;
  f.extra.push_back(missiontest::throwable("Lure", {2, 2, -3}, false, true));
  missiontest::open(w, f);
  // Destroyed after the scene has opened, so the ground's list was filled with both pirates and
  // its entries have lost their objects by the time the lure lands.
  w.scene().destroy(w.object("PirateA"));
  w.scene().destroy(w.object("PirateB"));
  w.run(1.0);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

// ---- the chases ----

TEST(QuietChase, ACatchBanditPirateWaitsForPlayThenWalksAfterTheBanditAtItsRunningSpeed) {
  test::GameWorld w;
  Field f;
  // The running speed of 1.5 differs from the agent's own 2, so the checks below can tell which of
  // the two is in use.
  f.pirateA = missiontest::pirate("PirateA", {-3, 0, 0}, {{"CatchBandit", true}, {"RunningSpeed", 1.5}});
  missiontest::open(w, f);
  auto& a = pirateOf(w, "PirateA");
  auto& agent = *w.object("PirateA").part<eng::NavAgent>();
  w.run(0.5);
  EXPECT_FALSE(agent.hasDestination()) << "before play starts it stands";
  w.prefs->setFloat("GrabUpTrue", 1);
  // Stepped frame by frame, because normalSpeed() trails the agent's speed: after this frame the
  // agent has 1.5 while normalSpeed() still gives 2, and one frame later both are 1.5. A longer
  // run would hide the first state.
  w.frame();
  EXPECT_EQ(agent.speed, 1.5f);
  EXPECT_EQ(a.normalSpeed(), 2) << "the first frame keeps the agent's own speed";
  w.frame();
  EXPECT_EQ(a.normalSpeed(), 1.5f) << "from the second frame on it keeps the running speed";
  EXPECT_TRUE(w.object("PirateA").part<eng::AnimController>()->getBool("run"));
  EXPECT_NEAR(eng::distance(agent.destination(), w.object("Bandit").placement().position()), 0, 0.5);
  EXPECT_FALSE(a.run) << "the quiet chase is no run: it repeats every frame";

  // The alarm: it chases the grab zone, still at the running speed.
  a.Run(w.object("Bandit/Zone").placement());
  w.frame();
  EXPECT_EQ(agent.speed, 1.5f);
  EXPECT_TRUE(w.object("PirateA/Arrr").activeSelf());
  // The key was cleared when the mission began, so a 1 here comes from the alarm chase.
  EXPECT_EQ(w.prefs->getFloat("canPersonRun"), 1);
}

TEST(QuietChase, OnceTheCaughtBanditIsGoneThePirateStandsWhereItIs) {
  test::GameWorld w;
  Field f;
  f.pirateA = missiontest::pirate("PirateA", {-3, 0, 0}, {{"CatchBandit", true}});
  missiontest::open(w, f);
  w.prefs->setFloat("GrabUpTrue", 1);
  w.run(0.5);
  auto& agent = *w.object("PirateA").part<eng::NavAgent>();
  // Makes sure that the chase is under way; without it, the missing destination below would also
  // pass for a pirate that never set off.
  ASSERT_TRUE(agent.hasDestination());
  // Ends the bandit directly, so the test does not depend on how long the pirate takes to reach
  // it.
  w.object("Bandit").behaviour<game::EscapingBandit>()->BanditEnding();
  w.run(0.5);
  EXPECT_FALSE(exists(w, "Bandit"));
  EXPECT_FALSE(agent.hasDestination()) << "it does not walk on to the place of a bandit that is gone";
  EXPECT_FALSE(w.object("PirateA").part<eng::AnimController>()->getBool("run"));
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST(Catch, APirateThatReachesTheBanditCatchesItAndTheEndPanelComesTwoSecondsLater) {
  test::GameWorld w;
  Field f;
  // At speed 3 it covers at most 6 m in the two seconds run below, hence the start at z 5, closer
  // to the bandit than the default place.
  f.pirateA = missiontest::pirate("PirateA", {0, 0, 5}, {{"CatchBandit", true}, {"RunningSpeed", 3}});
  missiontest::open(w, f);
  w.prefs->setFloat("GrabUpTrue", 1);
  w.run(2.0);
  EXPECT_FALSE(exists(w, "Bandit"));
  EXPECT_EQ(copiesOf(w, "BanditBody"), 1);
  EXPECT_FALSE(w.object("PirateA").part<eng::NavAgent>()->hasDestination()) << "it stands by the bandit's body";
  EXPECT_EQ(w.runtime->analytics().sent(), 0u) << "a pirate's catch sends no event";
  // The catch fell within the first two seconds, so 2.1 more are enough for the panel's delay of
  // two seconds wherever in that time it happened.
  w.run(2.1);
  EXPECT_TRUE(w.object("Canvas/EndCont").activeSelf());
  w.run(3);
  EXPECT_FALSE(w.object("Canvas/Loading").activeSelf()) << "the mission waits on its end panel";
  // The fade loader would have replaced this scene with "mission", so the unchanged name shows
  // that no reload took place.
  EXPECT_EQ(w.scene().name(), "Test");
}

TEST(Catch, APirateThatReachesThePlayerStrikesItAndLeavesItsBody) {
  test::GameWorld w;
  Field f;
  // The run and its target are set as scene data, so the pirate goes for the player from the start
  // without a noise or an alarm.
  f.pirateA = missiontest::pirate("PirateA", {0, 0, -6}, {{"run", true}, {"target", "Player"}});
  missiontest::open(w, f);
  w.run(1.5);
  EXPECT_FALSE(exists(w, "Player"));
  EXPECT_EQ(copiesOf(w, "PlayerBody"), 1);
  auto* anim = w.object("PirateA").part<eng::AnimController>();
  // Compares the whole log, so a second strike or another trigger would fail too.
  EXPECT_EQ(anim->triggerLog(), (std::vector<std::string>{"punch"}));
  EXPECT_FALSE(pirateOf(w, "PirateA").run);
  EXPECT_TRUE(pirateOf(w, "PirateA").stay);
}

TEST(Catch, APirateThatReachesAnObjectNamedPersonFirstPositionStopsItsRunButNotItsWalk) {
  test::GameWorld w;
  Field f;
  // Its box spans z -4 to -2 on the straight line from the pirate at z 0 to "Far" at z -12, so the
  // pirate has to pass through it.
  f.extra.push_back({{"name", "PersonFirstPosition"},
                     {"position", {-3, 0, -3}},
                     {"parts", {{{"type", "BoxCollider"}, {"size", {2, 2, 2}}, {"center", {0, 1, 0}}}}}});
  f.extra.push_back({{"name", "Far"}, {"position", {-3, 0, -12}}});
  f.pirateA = missiontest::pirate("PirateA", {-3, 0, 0}, {{"run", true}, {"target", "Far"}});
  missiontest::open(w, f);
  w.run(3.0);
  // Only the animation flag goes off; the guard's own run field stays true, and that is what keeps
  // it moving.
  EXPECT_FALSE(w.object("PirateA").part<eng::AnimController>()->getBool("run"));
  EXPECT_TRUE(pirateOf(w, "PirateA").run);
  // -4 is the far face of the box, so a smaller z means that the pirate has left it behind.
  EXPECT_LT(w.object("PirateA").placement().position().z, -4) << "it walks on past it";
}

// ---- the markers ----

TEST(Markers, ThePyramidMarkShowsWhileAThingIsCarriedTheAlarmOnceTheBanditHasOne) {
  test::GameWorld w;
  missiontest::open(w);
  w.prefs->setFloat("pyramidCheck", 1);
  w.frame();
  EXPECT_TRUE(w.object("PirateA/Pyramid").activeSelf());
  w.prefs->setFloat("pyramidCheck", 0);
  w.frame();
  EXPECT_FALSE(w.object("PirateA/Pyramid").activeSelf());
  EXPECT_TRUE(w.object("PirateB/White").activeSelf());
  // Set only now, as opening the mission clears this key.
  w.prefs->setFloat("BanditGrabbed", 1);
  w.frame();
  EXPECT_FALSE(w.object("PirateB/White").activeSelf());
  EXPECT_TRUE(w.object("PirateB/Arrr").activeSelf());
}

TEST(Markers, EveryPirateClearsTheAlarmKeysWhenTheMissionBegins) {
  test::GameWorld w;
  // Both keys are set before open(), unlike in the other tests, to stand for values left over from
  // an earlier mission.
  w.prefs->setFloat("canPersonRun", 1);
  w.prefs->setFloat("BanditGrabbed", 1);
  missiontest::open(w);
  EXPECT_EQ(w.prefs->getFloat("canPersonRun"), 0);
  EXPECT_EQ(w.prefs->getFloat("BanditGrabbed"), 0);
}

// ---- the highlight under a carried object ----

eng::ColorRGBA fillColour(test::GameWorld& w, const std::string& path) {
  // Reads the colour from the fill material itself, so the tests judge the look that is drawn and
  // not a flag.
  return w.object(path).behaviour<game::Outline>()->outlineFillMaterial()->color("_OutlineColor");
}

TEST(Highlight, APirateUnderTheCarriedObjectIsListedOnceAndShowsTheTargetLookEachTimeItComesIn) {
  test::GameWorld w;
  Field f;
  f.extra.push_back(missiontest::throwable("Carried", {-3, 6, -6}, false, true));
  missiontest::open(w, f);
  auto& carried = w.object("Carried");
  // Without gravity it stays where the test puts it; otherwise it would drop on the pirate and
  // knock it out.
  carried.part<eng::PhysicsBody>()->setUseGravity(false);
  auto& list = *carried.behaviour<game::AimTargets>();
  const eng::ColorRGBA red{1, 32 / 255.0f, 32 / 255.0f, 1};
  // The second pass checks that a pirate already listed lights up again, and the size check after
  // the loop that it was not listed twice.
  for (int pass = 0; pass < 2; ++pass) {
    carried.placement().setPosition({-3, 3.5, 0});  // the volume below it reaches the pirate
    w.run(0.1);
    EXPECT_EQ(fillColour(w, "PirateA"), red) << "pass " << pass;
    carried.placement().setPosition({-3, 3.5, -6});
    w.run(0.1);
    EXPECT_NE(fillColour(w, "PirateA"), red) << "pass " << pass;
  }
  // An assertion, because the next line reads element 0.
  ASSERT_EQ(list.targets().size(), 1u);
  EXPECT_EQ(list.targets()[0].get(), &w.object("PirateA"));
  EXPECT_TRUE(w.log().containsText("In"));

  carried.placement().setPosition({-3, 3.5, 0});
  w.run(0.1);
  // No frame runs between this call and the check, and the object still hangs over the pirate, so
  // the look must be taken back by the call itself.
  list.changeNumberTo1();  // the release
  EXPECT_NE(fillColour(w, "PirateA"), red);
}

TEST(Highlight, AColliderWithoutAPirateNeverEntersTheList) {
  test::GameWorld w;
  Field f;
  f.extra.push_back(missiontest::throwable("Carried", {12, 6, -2}, false, true));  // over the person
  missiontest::open(w, f);
  w.object("Carried").part<eng::PhysicsBody>()->setUseGravity(false);
  w.run(0.3);
  EXPECT_TRUE(w.object("Carried").behaviour<game::AimTargets>()->targets().empty());
}

}  // namespace
