// Joystick control on open ground: the stick walks the hero in the view's directions at the pace
// of the push, the view follows, letting go stops it, and a zombie it walks into takes blows, one
// hit each, as many as its health, a blow at most every strikeEvery seconds. The view frames the
// hero and the zombies nearest it; a castle stands in the hero's way, and it walks round it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/anim/AnimController.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/ViewCamera.h"
#include "game/defence/JoyWalker.h"
#include "game/defence/Zombie.h"
#include "support/CaseName.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;
using eng::TouchPhase;

// Half of each screen side; thumb() adds its offsets to this point.
constexpr eng::Vec2 kCentre{540, 960};  // the stick's centre on the 1080 x 1920 screen

// The hero at the origin facing +z, its view behind and above looking down the field, the stick
// over the whole screen, and a zombie that stands where it is put (its walk starts far in the
// future).
std::string ground(float zombieHealth, eng::Vec3 zombieAt, int framed = 2, bool castle = false) {
  json scene = json::parse(R"({"objects": [
    {"name": "Ground", "parts": [{"type": "PlaneCollider", "size": [60, 60], "walkable": true}]},
    {"name": "Castle", "position": [0, 0, -20]},
    {"name": "Blood", "active": false},
    {"name": "View", "position": [0, 16, -11], "euler": [55, 0, 0], "parts": [{"type": "ViewCamera"}]},
    {"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [
      {"name": "Stick", "parts": [{"type": "UiRect", "anchor": "stretch", "size": [0, 0]}, {"type": "Joystick", "radius": 100}]}]},
    {"name": "Hero",
     "parts": [{"type": "NavAgent", "speed": 0, "acceleration": 40, "angularSpeed": 900, "radius": 0.4, "avoidsOthers": false},
               {"type": "PhysicsBody", "isKinematic": true},
               {"type": "SphereCollider", "trigger": true, "radius": 1.05, "center": [0, 0.9, 0.45]}],
     "behaviours": [{"class": "JoyWalker", "stick": "Canvas/Stick", "agent": "Hero", "view": "View",
                     "viewOffset": [0, 16, -11], "speed": 5, "strikeEvery": 0.45, "boyAnim": "Hero/Boy", "girlAnim": "Hero/Girl"}],
     "children": [
       {"name": "Boy", "parts": [{"type": "AnimController", "parameters": {"walk": false, "strike": "trigger"}}]},
       {"name": "Girl", "parts": [{"type": "AnimController", "parameters": {"walk": false, "strike": "trigger"}}]}]},
    {"name": "Zombie",
     "parts": [{"type": "NavAgent", "speed": 1.5, "radius": 0.4},
               {"type": "PhysicsBody", "isKinematic": true},
               {"type": "CapsuleCollider", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]},
               {"type": "AnimController", "parameters": {"walk": false, "attack": false}}],
     "behaviours": [{"class": "ZombieScript", "blood": "Blood", "Enemy": "Zombie", "anim": "Zombie", "player": "Castle",
                     "fire": "Zombie/Fire", "ZombiePar": "Zombie", "startMoveIn": 1000, "SizeMultiplicate": 0.8}],
     "children": [{"name": "Fire", "parts": [{"type": "ParticleEffect"}]}]}]})");
  json& zombie = scene["objects"].back();
  zombie["position"] = {zombieAt.x, zombieAt.y, zombieAt.z};
  zombie["behaviours"][0]["health"] = zombieHealth;
  scene["objects"][5]["behaviours"][0]["framed"] = framed;
  if (castle)  // walls 8 x 6 ahead of the hero, on a kinematic body, as the battle's castle
    scene["objects"].push_back(json::parse(R"({"name": "castle", "position": [0, 2, 8],
      "parts": [{"type": "PhysicsBody", "isKinematic": true}, {"type": "BoxCollider", "trigger": true, "size": [10, 14, 8]}],
      "children": [{"name": "Walls", "parts": [{"type": "BoxCollider", "size": [8, 6, 6]}]}]})"));
  return scene.dump();
}

struct Hero {
  test::GameWorld w;
  Hero(float zombieHealth, eng::Vec3 zombieAt, int framed = 2, bool castle = false) {
    w.prefs->setFloat("ZombieAlive", 5);
    w.loadText(ground(zombieHealth, zombieAt, framed, castle));
    w.frame();
  }
  void thumb(TouchPhase phase, eng::Vec2 offset) {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::Touches;
    e.touches.push_back({0, phase, {(kCentre.x + offset.x) / 1080, (kCentre.y + offset.y) / 1920}, {}});
    w.runtime->input().queue(e);
    w.frame();
  }
  eng::Vec3 at() { return w.object("Hero").placement().position(); }
  game::JoyWalker& walker() { return *w.object("Hero").behaviour<game::JoyWalker>(); }
  game::Zombie& zombie() { return *w.object("Zombie").behaviour<game::Zombie>(); }
};

struct Steer {
  const char* name;
  // The stick's radius is 100, so 140 lies beyond its rim and must give no more than full pace,
  // while 50 gives 5 * 50 / 100 = 2.5.
  eng::Vec2 push;     // the thumb's offset from the stick's centre, pixels
  // A unit vector, because it is compared by dot product with a normalized move.
  eng::Vec3 heading;  // where the hero goes
  float pace;         // m/s it settles to
};

const Steer kSteers[] = {
    {"a full push up the screen walks away from the view", {0, 100}, {0, 0, 1}, 5},
    {"a full push right walks right", {140, 0}, {1, 0, 0}, 5},
    {"down the screen walks towards the view", {0, -100}, {0, 0, -1}, 5},
    {"half a push walks at half the pace", {0, 50}, {0, 0, 1}, 2.5f},
};

class Steering : public ::testing::TestWithParam<Steer> {};

TEST_P(Steering, TheStickWalksTheHeroAndTheViewFollows) {
  Hero h(1, {20, 0, 20}, 0);  // the zombie out of the way, and not framed
  h.thumb(TouchPhase::Began, {0, 0});
  h.thumb(TouchPhase::Moved, GetParam().push);
  h.w.run(1);
  const eng::Vec3 from = h.at();
  h.w.run(1);
  const eng::Vec3 moved = h.at() - from;
  EXPECT_NEAR(moved.length(), GetParam().pace, 0.25f);
  EXPECT_GT(eng::dot(moved.normalized(), GetParam().heading), 0.98f);
  const eng::Vec3 view = h.w.object("View").placement().position();
  EXPECT_LT(eng::distance(view, h.at() + h.walker().viewOffset), 1.5f) << "the view keeps up";
  EXPECT_TRUE(h.w.object("Hero/Boy").part<eng::AnimController>()->getBool("walk"));

  h.thumb(TouchPhase::Ended, GetParam().push);
  h.w.run(0.3);
  const eng::Vec3 stopped = h.at();
  h.w.run(1);
  EXPECT_LT(eng::distance(h.at(), stopped), 0.05f) << "letting go stops the hero";
  EXPECT_FALSE(h.w.object("Hero/Boy").part<eng::AnimController>()->getBool("walk"));
}

INSTANTIATE_TEST_SUITE_P(Pushes, Steering, ::testing::ValuesIn(kSteers), test::caseName<Steer>);

// The push a person gives the stick to walk a way, as the view sees it, walks that way.
TEST(JoyWalkerPush, PushTowardIsTheInverseOfTheStick) {
  Hero h(1, {20, 0, 20}, 0);
  const eng::Placement& view = h.w.object("View").placement();
  for (eng::Vec3 way : {eng::Vec3{1, 0, 1}, eng::Vec3{-1, 0, 0.2f}, eng::Vec3{0, 0, -1}}) {
    const eng::Vec2 push = game::JoyWalker::pushToward(view, way);
    EXPECT_NEAR(std::hypot(push.x, push.y), 1, 1e-4);
    Hero walk(1, {20, 0, 20}, 0);
    walk.thumb(TouchPhase::Began, {0, 0});
    walk.thumb(TouchPhase::Moved, {push.x * 100, push.y * 100});
    walk.w.run(1.5);
    EXPECT_GT(eng::dot(walk.at().normalized(), way.normalized()), 0.99f) << way.x << ", " << way.z;
  }
}

// The view keeps the hero and the zombies nearest it in view, clear of the lower part where the
// thumb is, whatever its own angle; with nothing near it stands at its nearest.
TEST(JoyWalkerView, FramesTheHeroAndTheNearestAttackers) {
  struct Case {
    eng::Vec3 zombie;
    bool framed;
  } cases[] = {{{0, 0, 24}, true}, {{-14, 0, 4}, true}, {{9, 0, -6}, true}, {{0, 0, 45}, false}};
  for (const Case& c : cases) {
    Hero h(1, c.zombie);
    h.w.run(1.5);
    const auto& camera = *h.w.object("View").part<eng::ViewCamera>();
    for (eng::Vec3 p : {h.at(), c.zombie, c.zombie + eng::Vec3{0, 2, 0}}) {
      if (!c.framed && p.z > 40) continue;
      const eng::Vec3 s = camera.worldToScreen(p);
      EXPECT_GT(s.z, 0);
      EXPECT_GT(s.x, 0.05f * 1080) << c.zombie.x << ", " << c.zombie.z;
      EXPECT_LT(s.x, 0.95f * 1080) << c.zombie.x << ", " << c.zombie.z;
      EXPECT_GT(s.y, 0.3f * 1920) << "above the thumb: " << c.zombie.x << ", " << c.zombie.z;
      EXPECT_LT(s.y, 0.95f * 1920) << c.zombie.x << ", " << c.zombie.z;
    }
    const float back = eng::distance(h.w.object("View").placement().position(), h.at());
    if (!c.framed) EXPECT_NEAR(back, h.walker().viewOffset.length(), 0.3f) << "nothing near: at its nearest";
    else EXPECT_GE(back, h.walker().viewOffset.length() - 0.3f);
  }
}

// The castle is in the hero's way: pushed straight at its walls the hero stops at them, pushed
// slantwise it slides along them, and it never stands inside or on them.
TEST(JoyWalkerCastle, TheHeroWalksRoundTheCastleNeverIntoIt) {
  struct Case {
    const char* name;
    eng::Vec2 push;
    bool slides;
  } cases[] = {{"straight at the walls", {0, 100}, false}, {"slantwise", {50, 87}, true}};
  for (const Case& c : cases) {
    Hero h(1, {20, 0, -20}, 0, true);
    const auto& walls = h.walker().keepOut();
    h.thumb(TouchPhase::Began, {0, 0});
    h.thumb(TouchPhase::Moved, c.push);
    ASSERT_TRUE(walls.has_value()) << c.name;
    EXPECT_NEAR(walls->minZ, 8 - 3 - 0.4f - game::JoyWalker::kWallGap, 1e-3) << "the walls, widened by the hero";
    float furthest = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
      h.w.frame();
      EXPECT_FALSE(walls->contains(h.at())) << c.name << " at frame " << frame;
      EXPECT_LT(h.at().y, 0.2f) << "never on the walls";
      furthest = std::max(furthest, h.at().z);
    }
    EXPECT_GT(furthest, walls->minZ - 0.4f) << c.name << ": it walked up to the walls";
    if (c.slides) EXPECT_GT(h.at().x, 4) << "slid along the wall";
    else EXPECT_LT(std::abs(h.at().x), 0.3f) << "stopped at the wall";
  }
}

// A zombie's starting health and the blows it should take; each blow costs one point.
struct Fight {
  const char* name;
  float health;
  int blows;
};

const Fight kFights[] = {{"a walker falls to one blow", 1, 1}, {"a big zombie takes three", 3, 3}};

class Fighting : public ::testing::TestWithParam<Fight> {};

TEST_P(Fighting, AZombieTheHeroWalksIntoTakesABlowAHit) {
  Hero h(GetParam().health, {0, 0, 6});
  const eng::Vec3 scale = h.w.object("Zombie").placement().localScale();
  h.thumb(TouchPhase::Began, {0, 0});
  h.thumb(TouchPhase::Moved, {0, 100});
  std::vector<double> blows;
  eng::Vec3 shrunk = scale;
  // Ends when period() turns 1, the sign of a fallen zombie, or after 360 frames, so a zombie that
  // never falls fails the test rather than hanging it.
  for (int frame = 0; frame < 60 * 6 && h.zombie().period() != 1; ++frame) {
    const int before = h.walker().strikes();
    h.w.frame();
    // Notes at most one time per frame. Two strikes in one frame would leave a single entry, which
    // the later comparison of strikes() with the expected blows would reveal.
    if (h.walker().strikes() > before) blows.push_back(h.w.runtime->clock().time());
    // Keeps the size as it stands between the first blow and the second; later blows would shrink
    // it further.
    if (blows.size() == 1 && h.zombie().period() != 1) shrunk = h.w.object("Zombie").placement().localScale();
  }
  ASSERT_EQ(h.zombie().period(), 1) << "it never fell";
  EXPECT_EQ(static_cast<int>(blows.size()), GetParam().blows);
  // Starts at the second blow, so a fight of one blow has no gap to check. The small allowance
  // covers rounding in the clock's times.
  for (std::size_t i = 1; i < blows.size(); ++i) EXPECT_GE(blows[i] - blows[i - 1], 0.45 - 1e-6);
  EXPECT_EQ(h.w.prefs->getFloat("ZombieAlive"), 4) << "counted off once";
  EXPECT_EQ(h.w.object("Hero/Boy").part<eng::AnimController>()->triggerCount("strike"), blows.size());
  if (GetParam().blows > 1) {
    // The factor is the scene's SizeMultiplicate. The one-blow walker is left out, since it falls
    // at its first hit.
    EXPECT_FLOAT_EQ(shrunk.x, scale.x * 0.8f) << "a hit shrinks it";
  }
  h.w.run(1);
  // The thumb is still down, so the hero goes on pushing for this second and must add no strike.
  EXPECT_EQ(h.walker().strikes(), GetParam().blows) << "no blows on the dead";
  EXPECT_EQ(h.w.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Zombies, Fighting, ::testing::ValuesIn(kFights), test::caseName<Fight>);

}  // namespace
