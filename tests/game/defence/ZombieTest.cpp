// Zombies: a hit from each of the 32 throwables and from nothing else, the scale per hit and
// the corpse, the one count-off of "ZombieAlive" whatever the death, death by fire, the stances
// in the zones of each kind, and the walk to the target after the start delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimController.h"
#include "engine/media/ParticleEffect.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/defence/Zombie.h"
#include "game/throwing/Throwable.h"
#include "support/Census.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;
// Checks zombie behaviour in small worlds built from JSON text. A test opens a scene with one
// zombie, then hands colliders straight to its contact and zone handlers, or moves the clock on
// and lets navigation and physics act. Results are read back from the stored "ZombieAlive", the
// agent, the animation flags and the number of clones in the scene. The handlers need a loaded
// scene, so opening comes first. The 0.01 s tick fits several ticks into the 0.05 s margins kept
// on either side of a deadline.
constexpr double kDt = 0.01;

// The box is 3 m on a side and its centre is raised by 1.5, so it stands on the given point: at
// (0, 0, 8) it covers z from 6.5 to 9.5. Tests that call a zone handler themselves put it at x =
// 30, out of reach of the zombie at the origin, so that the call is the sole entry.
json zone(const std::string& name, eng::Vec3 at) {
  return {{"name", name},
          {"position", {at.x, at.y, at.z}},
          {"parts", {{{"type", "BoxCollider"}, {"trigger", true}, {"size", {3, 3, 3}}, {"center", {0, 1.5, 0}}}}}};
}

// A zombie at the origin on open ground with a target 20 m ahead (+z), templates for blood and
// bursts, and the named things given, each far to the side and held still.
std::string field(const std::string& cls, const json& fields, const std::vector<std::string>& things,
                  const json& more = json::array()) {
  // The references name objects of the scene below, children by path as in "Zombie/Fire", so
  // renaming an object there means changing it here too.
  json zombie = {{"class", cls},  {"blood", "Blood"},     {"Enemy", "Zombie"},    {"anim", "Zombie"},
                 {"player", "Target"}, {"fire", "Zombie/Fire"}, {"ZombiePar", "Zombie/Par"}};
  // Merged last, so a test's field is added to the defaults or replaces the one of the same name.
  zombie.update(fields);
  // The templates are inactive and their copies carry the "(Clone)" suffix, so counting
  // "Blood(Clone)" leaves the template itself out.
  json objects = {
      {{"name", "Ground"},
       {"parts", {{{"type", "PlaneCollider"}, {"size", {60, 60}}, {"walkable", true}}}}},
      {{"name", "Target"}, {"position", {0, 0, 20}}},
      {{"name", "Blood"}, {"active", false}},
      {{"name", "Effect"}, {"active", false}},
      {{"name", "Remains"}, {"active", false}},
      {{"name", "Zombie"},
       {"parts",
        {{{"type", "NavAgent"}, {"speed", 2}, {"radius", 0.4}},
         {{"type", "PhysicsBody"}, {"isKinematic", true}},
         {{"type", "CapsuleCollider"}, {"radius", 0.4}, {"height", 1.8}, {"center", {0, 0.9, 0}}},
         {{"type", "AnimController"}, {"parameters", {{"walk", false}, {"attack", false}}}}}},
       {"behaviours", json::array({zombie})},
       {"children", {{{"name", "Fire"}, {"parts", {{{"type", "ParticleEffect"}, {"loop", true}}}}}, {{"name", "Par"}}}}}};
  // Things stand at x = 30, 33, 36 and so on, at height 5, well away from the zombie's 0.4 m
  // capsule. None touches it by itself, so a hit happens when a test calls hitBy().
  float x = 30;
  for (const std::string& name : things) {
    objects.push_back({{"name", name},
                       {"position", {x, 5, 0}},
                       {"parts", {{{"type", "PhysicsBody"}, {"isKinematic", true}}, {{"type", "BoxCollider"}}}},
                       {"behaviours", {{{"class", "objectscript"}, {"burst", "Effect"}, {"what", "Remains"}}}}});
    x += 3;
  }
  // `more` has to be an array, which is why callers wrap even one object in json::array. Iterating
  // over a bare object would append its member values instead of the object.
  for (const json& m : more) objects.push_back(m);
  return json{{"objects", objects}}.dump();
}

class Zombies : public ::testing::Test {
 protected:
  test::GameWorld w;
  // The count is stored before the scene loads, so the zombie begins with it in place. The frame
  // then lets the behaviours begin before a test looks at them.
  void open(const std::string& cls, const json& fields, const std::vector<std::string>& things = {},
            const json& more = json::array(), float alive = 5) {
    w.prefs->setFloat("ZombieAlive", alive);
    w.loadText(field(cls, fields, things, more));
    w.frame(kDt);
  }
  // Relies on the zombie's one behaviour deriving from game::Zombie, which holds for both classes
  // opened here. Once the zombie has been removed there is nothing to return, so tests then use
  // countNamed() and alive().
  game::Zombie& zombie() { return *dynamic_cast<game::Zombie*>(w.object("Zombie").behaviours().front().get()); }
  eng::NavAgent& agent() { return *w.object("Zombie").part<eng::NavAgent>(); }
  eng::AnimController& anim() { return *w.object("Zombie").part<eng::AnimController>(); }
  eng::Collider& collider(const std::string& name) { return *w.object(name).part<eng::Collider>(); }
  // Calls the contact handler without physics, so one call is exactly one contact and the thing
  // need not be near.
  void hitBy(const std::string& name) { zombie().contactEnter(collider(name)); }
  game::Throwable& thing(const std::string& name) { return *w.object(name).behaviour<game::Throwable>(); }
  float alive() { return w.prefs->getFloat("ZombieAlive"); }
  std::size_t blood() { return test::countNamed(w.scene(), "Blood(Clone)"); }
  // True after a deadly hit by a throwable but not after a death by fire, which leaves period() as
  // it was. Use alive() to see whether a death was counted.
  bool dead() { return zombie().period() == 1; }
};

// Every name a copy of the supply carries, and a few it does not.
std::vector<std::pair<std::string, bool>> hitters() {
  // The plain name plus the numbers 1 to 31 give the 32 that hurt.
  std::vector<std::pair<std::string, bool>> out{{"hanger(Clone)", true}};
  for (int i = 1; i <= 31; ++i) out.push_back({"hanger " + std::to_string(i) + "(Clone)", true});
  // Near misses: numbers just outside the range, a missing or doubled suffix, another case, and a
  // space dropped or added. Each must leave both the zombie and the thing untouched.
  for (const char* n : {"hanger 0(Clone)", "hanger 32(Clone)", "hanger", "hanger 3", "Hanger 3(Clone)",
                        "hanger 3(Clone)(Clone)", "hangerRed(Clone)", "hanger 3 (Clone)"})
    out.push_back({n, false});
  return out;
}

class HitBy : public Zombies, public ::testing::WithParamInterface<std::pair<std::string, bool>> {};

TEST_P(HitBy, OnlyTheThirtyTwoThrowablesHurt) {
  const auto& [name, hurts] = GetParam();
  // No fields are given, so the zombie has its default health of 1 and a single hit is deadly.
  open("ZombieScript", json::object(), {name});
  hitBy(name);
  EXPECT_EQ(dead(), hurts);
  EXPECT_EQ(zombie().health, hurts ? 0 : 1);
  EXPECT_EQ(thing(name).num(), hurts ? 0 : 1) << "the thing bursts";
  EXPECT_EQ(alive(), hurts ? 4 : 5);
  EXPECT_EQ(test::countNamed(w.scene(), "Effect(Clone)"), hurts ? 1u : 0u) << "once";
  EXPECT_EQ(w.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Names, HitBy, ::testing::ValuesIn(hitters()),
                         [](const ::testing::TestParamInfo<std::pair<std::string, bool>>& p) {
                           std::string n;
                           // Test names may hold letters, digits and underscores, so other
                           // characters become '_', and the index keeps the names unique: the
                           // first is "hanger_Clone_0". The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (char c : p.param.first) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n + std::to_string(p.index);
                         });

TEST_F(Zombies, ShrinksByItsFactorPerHitAndLiesFlatAtTheLast) {
  open("ZombieScript", {{"health", 3}, {"SizeMultiplicate", 0.8}}, {"hanger 1(Clone)", "hanger 2(Clone)", "hanger 3(Clone)"});
  // Unequal axes show that each is scaled by the factor: (1, 2, 1) becomes (0.8, 1.6, 0.8), then
  // (0.64, 1.28, 0.64). The last hit ignores these and sets the fixed flat scale.
  w.object("Zombie").placement().setLocalScale({1, 2, 1});
  hitBy("hanger 1(Clone)");
  EXPECT_EQ(w.object("Zombie").placement().localScale(), (eng::Vec3{0.8f, 1.6f, 0.8f}));
  hitBy("hanger 2(Clone)");
  // Multiplied twice rather than by 0.64, so that rounding follows the same two steps as the two
  // hits.
  EXPECT_EQ(w.object("Zombie").placement().localScale(), (eng::Vec3{1, 2, 1} * 0.8f * 0.8f));
  EXPECT_FALSE(dead());
  EXPECT_EQ(alive(), 5);
  hitBy("hanger 3(Clone)");
  EXPECT_TRUE(dead());
  EXPECT_EQ(w.object("Zombie").placement().localScale(), (eng::Vec3{1.5f, 0.1f, 1.5f}));
  EXPECT_EQ(test::countNamed(w.scene(), "Effect(Clone)"), 3u);
  EXPECT_EQ(alive(), 4);
}

TEST_F(Zombies, ACorpseIsHeldStillAndRemovedThreeSecondsLaterAndCountedOffOnce) {
  // Two things are needed because a thing bursts on its first hit.
  open("ZombieScript", json::object(), {"hanger(Clone)", "hanger 9(Clone)"});
  w.object("Zombie").placement().setPosition({2, 0, 3});
  w.frame(kDt);
  const double t0 = w.runtime->clock().time();
  hitBy("hanger(Clone)");
  ASSERT_EQ(blood(), 1u);
  // Blood appears one metre above the zombie's position.
  EXPECT_EQ(test::named(w.scene(), "Blood(Clone)")[0]->placement().position(), (eng::Vec3{2, 1, 3}));
  // Speed and walk are set again after the death to prove that the corpse is held on each tick,
  // not just stopped once when it died.
  agent().speed = 4;
  anim().setBool("walk", true);
  w.frame(kDt);
  EXPECT_EQ(agent().speed, 0);
  EXPECT_FALSE(anim().getBool("walk"));
  EXPECT_FALSE(anim().getBool("attack"));
  w.runUntil(t0 + 1, kDt);
  hitBy("hanger 9(Clone)");  // hit again: more blood, another removal, no second count-off
  EXPECT_EQ(blood(), 2u);
  EXPECT_EQ(alive(), 4);
  // The delay runs from the first hit. The second, at t0 + 1, does not put the removal off to t0 +
  // 4.
  w.runUntil(t0 + 2.95, kDt);
  EXPECT_EQ(test::countNamed(w.scene(), "Zombie"), 1u);
  w.runUntil(t0 + 3.05, kDt);
  EXPECT_EQ(test::countNamed(w.scene(), "Zombie"), 0u);
  EXPECT_EQ(alive(), 4);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST_F(Zombies, NeverCountsBelowZero) {
  // With 0 stored, the death must leave 0 and not -1.
  open("ZombieScript", json::object(), {"hanger 4(Clone)"}, json::array(), 0);
  hitBy("hanger 4(Clone)");
  EXPECT_TRUE(dead());
  EXPECT_EQ(alive(), 0);
  EXPECT_EQ(zombie().check(), 1) << "nothing was counted off";
}

TEST_F(Zombies, DiesInFireAfterDieFromFireSecondsLeavingTwoBloodsAndSwitchingOffItsPart) {
  open("ZombieScript", {{"DieFromFire", 4}}, {}, json::array({zone("6_FireOrig(Clone)", {30, 0, 0})}));
  const double t0 = w.runtime->clock().time();
  zombie().zoneEnter(collider("6_FireOrig(Clone)"));
  EXPECT_TRUE(w.object("Zombie/Fire").part<eng::ParticleEffect>()->isPlaying());
  w.runUntil(t0 + 3.95, kDt);
  EXPECT_EQ(alive(), 5);
  EXPECT_TRUE(w.object("Zombie/Par").activeSelf());
  w.runUntil(t0 + 4.05, kDt);
  EXPECT_EQ(alive(), 4);
  EXPECT_EQ(blood(), 2u);
  EXPECT_FALSE(w.object("Zombie/Par").activeSelf());
  EXPECT_FALSE(dead()) << "a death in fire does not hold the zombie";
  EXPECT_EQ(w.object("Zombie").placement().localScale(), (eng::Vec3{1, 1, 1}));
  // A corpse left by a hit goes after 3 s, which here would be at t0 + 7, so t0 + 8 is late enough
  // to show that no removal was scheduled.
  w.runUntil(t0 + 8, kDt);
  EXPECT_EQ(test::countNamed(w.scene(), "Zombie"), 1u) << "nor remove it";
}

TEST_F(Zombies, ABrainPitcherLeavesOneBloodInFire) {
  open("ZombieArrowScript", {{"DieFromFire", 1}}, {}, json::array({zone("6_FireOrig(Clone)", {30, 0, 0})}));
  zombie().zoneEnter(collider("6_FireOrig(Clone)"));
  w.runUntil(w.runtime->clock().time() + 1.05, kDt);
  EXPECT_EQ(blood(), 1u);
  EXPECT_EQ(alive(), 4);
}

TEST_F(Zombies, KilledByAHitWhileBurningIsCountedOffOnce) {
  open("ZombieScript", {{"DieFromFire", 2}}, {"hanger 7(Clone)"}, json::array({zone("6_FireOrig(Clone)", {30, 0, 0})}));
  const double t0 = w.runtime->clock().time();
  zombie().zoneEnter(collider("6_FireOrig(Clone)"));
  zombie().zoneEnter(collider("6_FireOrig(Clone)"));  // every entry schedules a death of its own
  hitBy("hanger 7(Clone)");
  EXPECT_EQ(alive(), 4);
  // Both fire deaths fall due at t0 + 2, before the corpse goes at t0 + 3, so they still run on a
  // zombie already dead. They add two bloods each to the one from the hit, five in all, but leave
  // the count at 4.
  w.runUntil(t0 + 2.05, kDt);
  EXPECT_EQ(alive(), 4);
  EXPECT_EQ(blood(), 1u + 2u + 2u);
  EXPECT_FALSE(w.object("Zombie/Par").activeSelf());
}

TEST_F(Zombies, SetsOffAfterStartMoveInAndWalksToItsTarget) {
  open("ZombieScript", {{"startMoveIn", 2.5}});
  EXPECT_TRUE(anim().getBool("walk"));
  // The agent's own speed from the scene, taken over at the begin.
  EXPECT_EQ(zombie().speed, 2);
  w.runUntil(2.45, kDt);
  EXPECT_EQ(zombie().letsGo(), 0);
  EXPECT_FALSE(agent().hasDestination());
  w.runUntil(2.6, kDt);
  EXPECT_EQ(zombie().letsGo(), 1);
  ASSERT_TRUE(agent().hasDestination());
  EXPECT_EQ(agent().destination(), (eng::Vec3{0, 0, 20}));
  // Moving the target after the zombie has set off shows that the destination is read again and
  // not fixed at the start.
  w.object("Target").placement().setPosition({4, 0, 20});
  w.runUntil(6, kDt);
  EXPECT_EQ(agent().destination(), (eng::Vec3{4, 0, 20})) << "followed every physics step";
  // From 2.5 s to 6 s at 2 m/s it can cover about 7 m, so 4 leaves room for speeding up and for
  // the turn aside.
  EXPECT_GT(w.object("Zombie").placement().position().z, 4.0f);
}

// Walking into the castle's zone it stops and attacks; when the zone is gone from around it,
// it walks on at the speed it had at its begin.
TEST_F(Zombies, StopsInTheCastlesZoneAndResumesItsBeginSpeedWhenOutOfIt) {
  open("ZombieScript", {{"startMoveIn", 0}}, {}, json::array({zone("castle", {0, 0, 8})}));
  // The zone begins at z = 6.5 and the capsule reaches 0.4 ahead, so at 2 m/s the zombie enters
  // after about 3 s and has stood inside for several seconds by now. "hit" must still have been
  // logged just once.
  w.runUntil(8, kDt);
  EXPECT_TRUE(anim().getBool("attack"));
  EXPECT_FALSE(anim().getBool("walk"));
  EXPECT_EQ(agent().speed, 0);
  EXPECT_EQ(w.log().countText("hit"), 1u);
  const float z = w.object("Zombie").placement().position().z;
  EXPECT_GT(z, 5.0f);
  EXPECT_LT(z, 8.0f);
  w.runUntil(9, kDt);
  EXPECT_NEAR(w.object("Zombie").placement().position().z, z, 0.05f) << "it stands";
  // A speed other than the one at the begin, so that the 2 found below can't be the agent's
  // current speed left alone.
  agent().speed = 7;
  w.object("castle").placement().setPosition({0, 0, -30});
  w.frames(3, kDt);
  EXPECT_FALSE(anim().getBool("attack"));
  EXPECT_TRUE(anim().getBool("walk"));
  EXPECT_EQ(agent().speed, 2);
}

// Entering and leaving are separate rules: a kind may stop in one zone and resume on leaving
// another, so neither flag follows from the other.
struct ZoneCase {
  const char* cls;
  const char* zone;
  bool enterStops;
  bool exitResumes;
};
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.cls << " in " << c.zone; }
class Stance : public Zombies, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(Stance, FollowsTheZonesOfItsKind) {
  const ZoneCase& c = GetParam();
  open(c.cls, json::object(), {}, json::array({zone(c.zone, {30, 0, 0})}));
  // 3 differs from both outcomes: 0 means stopped, 2 means resumed at the begin speed, and 3 means
  // the zone was ignored.
  agent().speed = 3;
  zombie().zoneEnter(collider(c.zone));
  EXPECT_EQ(agent().speed, c.enterStops ? 0 : 3);
  EXPECT_EQ(anim().getBool("attack"), c.enterStops);
  EXPECT_EQ(w.log().countText("hit"), c.enterStops ? 1u : 0u);
  // Puts the zombie into the attacking stance whatever the entry did, so that the checks after the
  // exit show the effect of zoneExit() alone.
  agent().speed = 3;
  anim().setBool("attack", true);
  anim().setBool("walk", false);
  zombie().zoneExit(collider(c.zone));
  EXPECT_EQ(agent().speed, c.exitResumes ? 2 : 3);
  EXPECT_EQ(anim().getBool("walk"), c.exitResumes);
  EXPECT_EQ(anim().getBool("attack"), !c.exitResumes);
}

// ZombieArrowScript stops in "castleArrowArea" but does not resume on leaving it; it resumes on
// leaving "castle", whose entry it ignores. The barrier matters to ZombieScript alone, and just
// under its cloned name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Stance,
    ::testing::Values(ZoneCase{"ZombieScript", "castle", true, true},
                      ZoneCase{"ZombieScript", "5_barrierOrig(Clone)", true, true},
                      ZoneCase{"ZombieScript", "castleArrowArea", false, false},
                      ZoneCase{"ZombieScript", "5_barrierOrig", false, false},
                      ZoneCase{"ZombieArrowScript", "castleArrowArea", true, false},
                      ZoneCase{"ZombieArrowScript", "castle", false, true},
                      ZoneCase{"ZombieArrowScript", "5_barrierOrig(Clone)", false, false}));

TEST_F(Zombies, WalkResumesAndThenHoldsStillFromTheNextTick) {
  open("ZombieScript", json::object());
  // The checks before the frame see what walk() itself sets; the tick that follows overrides it
  // with the standing stance.
  zombie().walk();
  EXPECT_EQ(agent().speed, 2);
  EXPECT_TRUE(anim().getBool("walk"));
  w.frame(kDt);
  EXPECT_EQ(agent().speed, 0);
  EXPECT_FALSE(anim().getBool("walk"));
}

// A zombie removed from the field by something other than its own death (the decoy bursts it
// away) counts itself off as it goes, as its death would; one that goes with its scene does not
// touch the save.
struct Removal {
  const char* what;
  float alive;      // "ZombieAlive" before
  bool diedFirst;   // killed by a throwable before it went
  bool sceneEnds;   // gone with its scene, not in play
  float after;
};
void PrintTo(const Removal& r, std::ostream* os) { *os << r.what; }
class Removed : public Zombies, public ::testing::WithParamInterface<Removal> {};

TEST_P(Removed, CountsOffOnceWhileAliveAndNeverWithItsScene) {
  const Removal& r = GetParam();
  open("ZombieScript", json::object(), {"hanger 5(Clone)"}, json::array(), r.alive);
  // The hit already takes 5 to 4, so the removal that follows must not take it to 3.
  if (r.diedFirst) hitBy("hanger 5(Clone)");
  if (r.sceneEnds) {
    // The save belongs to the world and not to the scene, so the count can still be read after the
    // zombie has gone with its scene.
    w.emptyScene("Next");
  } else {
    w.scene().destroy(w.object("Zombie"));
    // The removal is checked after a frame, which gives it time to be carried out.
    w.frame(kDt);
    EXPECT_EQ(test::countNamed(w.scene(), "Zombie"), 0u);
  }
  EXPECT_EQ(alive(), r.after);
}

// The rows that end at 4 lose one to a single cause, the removal or the earlier hit. The scene's
// end takes nothing off: 5 stays 5, and 4 is what the hit had left.
INSTANTIATE_TEST_SUITE_P(Zombie, Removed,
                         ::testing::Values(Removal{"removed while alive", 5, false, false, 4},
                                           Removal{"removed after its death", 5, true, false, 4},
                                           Removal{"removed with nothing left to count", 0, false, false, 0},
                                           Removal{"alive when its scene ends", 5, false, true, 5},
                                           Removal{"dead when its scene ends", 5, true, true, 4}));

// Real physics: a thrown thing falls on the zombie's head.
TEST_F(Zombies, AThingDroppedOnItsHeadKillsIt) {
  // Not kinematic, unlike the things made by field(), so it falls. Its lowest point starts at 3.6
  // and the zombie's head is at 1.8.
  const json dropped = {{"name", "hanger 12(Clone)"},
                        {"position", {0, 4, 0}},
                        {"parts", {{{"type", "PhysicsBody"}, {"mass", 2}}, {{"type", "SphereCollider"}, {"radius", 0.4}}}},
                        {"behaviours", {{{"class", "objectscript"}, {"burst", "Effect"}, {"what", "Remains"}}}}};
  // The long start delay keeps the zombie standing under the falling thing.
  open("ZombieScript", {{"startMoveIn", 100}}, {}, json::array({dropped}));
  // Long enough for the 1.8 m fall, yet short of the 3 s after which the corpse is removed, so
  // dead() still has a zombie to ask.
  w.runUntil(1.5, kDt);
  EXPECT_TRUE(dead());
  EXPECT_EQ(alive(), 4);
  EXPECT_EQ(test::countNamed(w.scene(), "hanger 12(Clone)"), 0u);
  EXPECT_EQ(test::countNamed(w.scene(), "Effect(Clone)"), 1u);
  EXPECT_EQ(test::countNamed(w.scene(), "Remains(Clone)"), 1u);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
