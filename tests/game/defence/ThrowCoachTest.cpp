// The coach that teaches leading a walker: where a walker will be when a thing let go now comes
// down; a throw that bursts on a walker is a hit, one that comes down by a walker and stays is a
// miss, and a miss in the first waves shows the hint for a while; while a thing is carried in the
// first waves the ring shows where the walker nearest it will be. And the joystick's hint shows
// until a thumb first takes the stick.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsBody.h"
#include "game/defence/ThrowCoach.h"
#include "game/state/Carrying.h"
#include "support/GameWorld.h"

namespace {

TEST(ThrowCoach, TheLeadIsWhereTheWalkerIsWhenTheThingMeetsItsHead) {
  struct Case {
    eng::Vec3 at, velocity;
    float height, stopsIn;
    eng::Vec3 lead;
  } cases[] = {
      // From 7 m a thing meets a head (2.1 m) in 1 s: 1.5 m on at 1.5 m/s.
      {{0, 0, 20}, {0, 0, -1.5f}, 2.1f + 0.5f * 9.81f, 100, {0, 0, 18.5f}},
      {{2, 0, 20}, {1, 0, 0}, 2.1f + 0.5f * 9.81f * 4, 100, {4, 0, 20}},  // 2 s
      {{0, 0, 20}, {0, 0, -1.5f}, 2.1f + 0.5f * 9.81f, 0.5f, {0, 0, 19.5f}},  // it stops 0.5 m on
      {{0, 0, 20}, {0, 0, 0}, 8, 100, {0, 0, 20}},                            // it stands
      {{0, 0, 20}, {0, 0, -1.5f}, 1, 100, {0, 0, 20}},                         // below its head: now
  };
  for (const Case& c : cases) {
    const eng::Vec3 lead = game::ThrowCoach::leadPoint(c.at, c.velocity, c.height, c.stopsIn);
    EXPECT_NEAR(lead.x, c.lead.x, 1e-3);
    EXPECT_NEAR(lead.y, 0, 1e-6);
    EXPECT_NEAR(lead.z, c.lead.z, 1e-3);
  }
}

// A walker standing still (its walk starts far in the future) by a thing that a "grab" holds and
// lets go of, as the grab controller tells the scene's Carrying.
struct Coached {
  test::GameWorld w;
  explicit Coached(float wave) {
    w.prefs->setFloat("wave", wave);
    w.loadText(R"({"objects": [
      {"name": "Ground", "parts": [{"type": "PlaneCollider", "size": [60, 60], "walkable": true}]},
      {"name": "Castle", "position": [0, 0, -20]},
      {"name": "Blood", "active": false},
      {"name": "Zombie", "position": [0, 0, 10],
       "parts": [{"type": "NavAgent", "speed": 1.5, "radius": 0.4}, {"type": "PhysicsBody", "isKinematic": true},
                 {"type": "CapsuleCollider", "radius": 0.45, "height": 2.1, "center": [0, 1.05, 0]},
                 {"type": "AnimController", "parameters": {"walk": false, "attack": false}}],
       "behaviours": [{"class": "ZombieScript", "blood": "Blood", "Enemy": "Zombie", "anim": "Zombie", "player": "Castle",
                       "fire": "Zombie/Fire", "ZombiePar": "Zombie", "startMoveIn": 1000}],
       "children": [{"name": "Fire", "parts": [{"type": "ParticleEffect"}]}]},
      {"name": "Thing", "position": [3, 6, 10], "parts": [{"type": "PhysicsBody", "mass": 1, "useGravity": false},
                                                         {"type": "BoxCollider", "size": [0.8, 0.8, 0.8]}]},
      {"name": "Hint"}, {"name": "Ring"},
      {"name": "Coach", "behaviours": [{"class": "ThrowCoach", "hint": "Hint", "mark": "Ring", "hintWaves": 3,
                                        "markWaves": 3, "hintFor": 2}]}]})");
    w.frame();
  }
  void carry() {
    w.scene().shared<game::Carrying>().take(*w.object("Coach").behaviours().front(), w.object("Thing").placement());
  }
  void letGo() {
    w.scene().shared<game::Carrying>().letGo(*w.object("Coach").behaviours().front());
    w.object("Thing").part<eng::PhysicsBody>()->setUseGravity(true);
  }
  game::ThrowCoach& coach() { return *w.object("Coach").behaviour<game::ThrowCoach>(); }
  bool shown(const char* o) { return w.object(o).activeSelf(); }
};

TEST(ThrowCoach, AThingThatComesDownByAWalkerIsAMissAndTheHintShowsAWhile) {
  Coached c(1);
  EXPECT_FALSE(c.shown("Hint"));
  EXPECT_FALSE(c.shown("Ring"));
  c.carry();
  c.w.frames(2);
  EXPECT_TRUE(c.shown("Ring")) << "the ring shows while a thing is carried, from the first carry";
  const eng::Vec3 ring = c.w.object("Ring").placement().position();
  EXPECT_NEAR(ring.x, 0, 1e-3) << "where the walker (standing) will be";
  EXPECT_NEAR(ring.z, 10, 1e-3);
  c.letGo();
  c.w.frames(2);
  EXPECT_FALSE(c.shown("Ring")) << "only while carried";
  c.w.run(1.5);  // it falls 3 m beside the walker
  EXPECT_EQ(c.coach().misses(), 1);
  EXPECT_EQ(c.coach().hits(), 0);
  EXPECT_TRUE(c.shown("Hint"));
  EXPECT_TRUE(c.w.log().containsText("coach: miss"));
  c.w.run(2.1);
  EXPECT_FALSE(c.shown("Hint")) << "for a while";
}

TEST(ThrowCoach, AThingThatBurstsIsAHitAndPastTheFirstWavesNothingShows) {
  Coached c(4);
  c.carry();
  c.w.frames(2);
  EXPECT_FALSE(c.shown("Ring")) << "past the teaching waves";
  c.letGo();
  c.w.frame();
  c.w.scene().destroy(c.w.object("Thing"));  // as a burst on a walker does
  c.w.frames(2);
  EXPECT_EQ(c.coach().hits(), 1);
  EXPECT_EQ(c.coach().misses(), 0);
  EXPECT_FALSE(c.shown("Hint"));
}

TEST(StickHint, ShowsUntilAThumbFirstTakesTheStick) {
  test::GameWorld w;
  w.loadText(R"({"objects": [{"name": "Hint"}, {"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [
    {"name": "Stick", "parts": [{"type": "UiRect", "anchor": "stretch", "size": [0, 0]}, {"type": "Joystick", "floating": true}]}]},
    {"name": "Hand", "behaviours": [{"class": "StickHint", "stick": "Canvas/Stick", "hint": "Hint"}]}]})");
  w.frames(2);
  EXPECT_TRUE(w.object("Hint").activeSelf());
  auto touch = [&](eng::TouchPhase phase) {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::Touches;
    e.touches.push_back({0, phase, {0.5f, 0.3f}, {}});
    w.runtime->input().queue(e);
    w.frame();
  };
  touch(eng::TouchPhase::Began);
  w.frame();
  EXPECT_FALSE(w.object("Hint").activeSelf());
  touch(eng::TouchPhase::Ended);
  w.frames(3);
  EXPECT_FALSE(w.object("Hint").activeSelf()) << "once taken it does not come back";
}

}  // namespace
