// The gun (FirstPersonGun): its ammunition text, pulls of one and of several bullets, the
// cooldown, reloads by R and by an empty pull, where bullets fly, and a GunTrigger firing it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/UiRect.h"
#include "game/proto/FirstPersonGun.h"
#include "support/Census.h"
#include "support/GameWorld.h"
#include "support/Pointer.h"

namespace {
using eng::InputEvent;
using eng::Vec3;

TEST(AmmunitionText, IsPullsLeftOverPullsInAMagazineTruncatedTowardsZero) {
  struct Case {
    int left, magazine, perTap;
    const char* text;
  };
  const Case cases[] = {
      {21, 30, 3, "7/10"}, {7, 12, 1, "7/12"},  {12, 12, 1, "12/12"}, {2, 30, 3, "0/10"},
      {-2, 30, 3, "0/10"}, {-4, 30, 3, "-1/10"}, {5, 10, 0, "0/0"},   {0, 0, 0, "0/0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::FirstPersonGun::ammunitionText(c.left, c.magazine, c.perTap), c.text)
        << c.left << " " << c.magazine << " " << c.perTap;
}

// A camera at the origin looks along +z over an empty world (or at a wall 20 m ahead); the
// muzzle is below and right of it; bullets are copies of Pellet, which waits far below.
std::string gunScene(const std::string& gunFields, bool wall = false) {
  std::string s = R"({"objects": [
    {"name": "Cam", "parts": [{"type": "ViewCamera"}]},
    {"name": "Muzzle", "position": [0.4, -0.3, 0.5]},
    {"name": "Pellet", "tag": "Bullet", "layer": "Ignore Raycast", "position": [0, -500, 0],
     "parts": [{"type": "PhysicsBody", "mass": 0.05, "useGravity": false}, {"type": "SphereCollider", "radius": 0.05}]},
    {"name": "Flash", "position": [0, -600, 0]},
    {"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [
      {"name": "Ammo", "parts": [{"type": "UiRect"}, {"type": "TextLabel"}]}]},
    {"name": "Gun", "behaviours": [{"class": "BulletBehavior", "bullet": "Pellet", "muzzleFlash": "Flash",
      "fpsCam": "Cam", "attackPoint": "Muzzle", "ammunitionDisplay": "Canvas/Ammo", "shootForce": 1,
      "timeBetweenShooting": 0.25, "TimeBetweenShots": 0.05, "reloadTime": 1)" +
                  gunFields + "}]}";
  if (wall)
    s += R"(, {"name": "Wall", "position": [0, 0, 20], "parts": [{"type": "BoxCollider", "size": [40, 40, 1]}]})";
  return s + "]}";
}

struct Gun : ::testing::Test {
  test::GameWorld w;
  void open(const std::string& fields, bool wall = false) {
    w.loadText(gunScene(fields, wall));
    w.frame();
  }
  game::FirstPersonGun& gun() { return *w.object("Gun").behaviour<game::FirstPersonGun>(); }
  std::string text() { return w.object("Canvas/Ammo").part<eng::TextLabel>()->text; }
  std::size_t bullets() { return test::countNamed(w.scene(), "Pellet(Clone)"); }
  // A click of the left button: down for one frame, then up; then a rest.
  void click(double restSeconds = 0.3) {
    test::queuePointer(w, InputEvent::Kind::PointerDown, {0.5f, 0.5f});
    w.frame();
    test::queuePointer(w, InputEvent::Kind::PointerUp, {0.5f, 0.5f});
    w.frame();
    w.run(restSeconds);
  }
  void key(const char* name) {
    InputEvent down;
    down.kind = InputEvent::Kind::Key;
    down.name = name;
    down.down = true;
    w.runtime->input().queue(down);
    w.frame();
    InputEvent up = down;
    up.down = false;
    w.runtime->input().queue(up);
    w.frame();
  }
};

TEST_F(Gun, FiveSingleShotsOfATwelveMagazineLeaveSevenOfTwelve) {
  open(R"(, "magazineSize": 12, "bulletPerTap": 1)");
  EXPECT_EQ(text(), "12/12");
  for (int i = 0; i < 5; ++i) click();
  EXPECT_EQ(text(), "7/12");
  EXPECT_EQ(gun().bulletsLeft(), 7);
  EXPECT_EQ(bullets(), 5u);
  EXPECT_EQ(test::countNamed(w.scene(), "Flash(Clone)"), 5u);
}

TEST_F(Gun, APullDuringTheCooldownDoesNothing) {
  open(R"(, "magazineSize": 12, "bulletPerTap": 1)");
  click(0.05);
  click(0.05);  // 0.1 s after the first: the gun is not ready yet
  EXPECT_EQ(bullets(), 1u);
  w.run(0.2);
  click();
  EXPECT_EQ(bullets(), 2u);
}

TEST_F(Gun, AnEmptyPullReloadsAndTheTriggerWorksAgainAfterTheReloadTime) {
  open(R"(, "magazineSize": 2, "bulletPerTap": 1)");
  click();
  click();
  ASSERT_EQ(gun().bulletsLeft(), 0);
  click(0.1);  // empty: a reload instead of a shot
  EXPECT_TRUE(gun().isReloading());
  EXPECT_EQ(bullets(), 2u);
  click(0.1);  // while reloading nothing happens
  EXPECT_EQ(bullets(), 2u);
  EXPECT_EQ(text(), "0/2");
  w.run(0.8);  // a second after the empty pull
  EXPECT_FALSE(gun().isReloading());
  EXPECT_EQ(text(), "2/2");
  click();
  EXPECT_EQ(bullets(), 3u);
  EXPECT_EQ(gun().bulletsLeft(), 1);
}

TEST_F(Gun, RReloadsOnlyAMagazineThatIsNotFullAndNotDuringAReload) {
  open(R"(, "magazineSize": 5, "bulletPerTap": 1)");
  key("R");
  EXPECT_FALSE(gun().isReloading());  // full: nothing
  click();
  key("R");
  EXPECT_TRUE(gun().isReloading());
  w.run(0.5);
  key("R");  // during the reload: it still ends a second after the first R
  w.run(0.5);
  EXPECT_FALSE(gun().isReloading());
  EXPECT_EQ(gun().bulletsLeft(), 5);
  w.run(0.6);
  EXPECT_FALSE(gun().isReloading());
}

TEST_F(Gun, APullOfThreeWithTwoLeftFiresTwo) {
  open(R"(, "magazineSize": 8, "bulletPerTap": 3)");
  EXPECT_EQ(text(), "2/2");
  click();
  EXPECT_EQ(bullets(), 3u);  // one pull: three bullets, 0.05 s apart
  click();
  ASSERT_EQ(gun().bulletsLeft(), 2);
  EXPECT_EQ(text(), "0/2");
  click();
  EXPECT_EQ(bullets(), 8u);
  EXPECT_EQ(gun().bulletsLeft(), 0);
  EXPECT_EQ(gun().bulletsShot(), 2);
}

TEST_F(Gun, HoldingTheButtonKeepsPullingOnlyWhenAllowed) {
  for (bool hold : {false, true}) {
    open(std::string(R"(, "magazineSize": 30, "bulletPerTap": 1, "allowButtonHold": )") + (hold ? "true" : "false"));
    test::queuePointer(w, InputEvent::Kind::PointerDown, {0.5f, 0.5f});
    w.run(0.6);  // held: a pull every 0.25 s
    EXPECT_EQ(bullets(), hold ? 3u : 1u) << hold;
  }
}

TEST_F(Gun, BulletsFlyTowardsThePoint75UnitsAheadWhenNothingIsInView) {
  open(R"(, "magazineSize": 5, "bulletPerTap": 1, "shootForce": 1)");
  click(0.05);
  eng::SceneObject* b = w.scene().findByName("Pellet(Clone)");
  ASSERT_NE(b, nullptr);
  const Vec3 expected = (Vec3{0, 0, 75} - Vec3{0.4f, -0.3f, 0.5f}).normalized();
  const Vec3 v = b->part<eng::PhysicsBody>()->velocity();
  EXPECT_NEAR(v.length(), 1 / 0.05f, 0.01f);  // an impulse of 1 on 0.05 kg
  EXPECT_NEAR(dot(v.normalized(), expected), 1, 1e-5f);
  EXPECT_NEAR(dot(b->placement().forward(), expected), 1, 1e-5f);
}

TEST_F(Gun, BulletsFlyTowardsWhatLiesAtTheCentreOfTheView) {
  open(R"(, "magazineSize": 5, "bulletPerTap": 1)", true);
  click(0.05);
  eng::SceneObject* b = w.scene().findByName("Pellet(Clone)");
  ASSERT_NE(b, nullptr);
  const Vec3 expected = (Vec3{0, 0, 19.5f} - Vec3{0.4f, -0.3f, 0.5f}).normalized();  // the wall's near face
  EXPECT_NEAR(dot(b->part<eng::PhysicsBody>()->velocity().normalized(), expected), 1, 1e-5f);
}

TEST_F(Gun, SpreadOffsetsTheAimOnTheWorldXAndYAxesWithinItsBounds) {
  open(R"(, "magazineSize": 30, "bulletPerTap": 10, "TimeBetweenShots": 0, "spread": 2)");
  click(0.3);
  ASSERT_EQ(bullets(), 10u);
  const Vec3 base = Vec3{0, 0, 75} - Vec3{0.4f, -0.3f, 0.5f};
  float widest = 0;
  w.scene().forEachObject([&](eng::SceneObject& o) {
    if (o.name() != "Pellet(Clone)") return;
    const Vec3 d = o.part<eng::PhysicsBody>()->velocity().normalized();
    const Vec3 onBase = d * (base.z / d.z);  // the direction stretched to the base's length along z
    const Vec3 offset = onBase - base;
    EXPECT_LE(std::abs(offset.x), 2.001f);
    EXPECT_LE(std::abs(offset.y), 2.001f);
    EXPECT_NEAR(offset.z, 0, 1e-3f);
    widest = std::max({widest, std::abs(offset.x), std::abs(offset.y)});
  });
  EXPECT_GT(widest, 0.2f);  // the draws do spread them
}

TEST_F(Gun, WithoutTheMouseOnlyACallFiresIt) {
  open(R"(, "magazineSize": 5, "bulletPerTap": 1, "useMouse": false)");
  click();
  EXPECT_EQ(bullets(), 0u);
  EXPECT_TRUE(w.scene().find("Gun")->behaviour<game::FirstPersonGun>()->callOperation("MyInput"));
  EXPECT_EQ(bullets(), 0u);  // nothing pulled in this frame
  gun().Shoot();
  w.frame();
  EXPECT_EQ(bullets(), 1u);
  EXPECT_EQ(text(), "4/5");
}

// A GunTrigger fires the gun when "throwLine" enters its volume, and only then; its shots do not
// look at the magazine.
TEST(GunTrigger, FiresTheGunWhenThrowLineEntersItsVolume) {
  test::GameWorld w;
  std::string scene = gunScene(R"(, "magazineSize": 1, "bulletPerTap": 1, "useMouse": false)");
  scene.insert(scene.size() - 2, R"(,
    {"name": "Gate", "position": [5, 0, 0], "parts": [{"type": "BoxCollider", "size": [1, 1, 1], "trigger": true}],
     "behaviours": [{"class": "arrowHand", "bulletObj": "Gun"}]},
    {"name": "throwLine", "position": [5, 3, 0], "parts": [{"type": "PhysicsBody", "isKinematic": true},
      {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}]},
    {"name": "Stick", "position": [5, -3, 0], "parts": [{"type": "PhysicsBody", "isKinematic": true},
      {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}]})");
  w.loadText(scene);
  w.frames(3);
  auto& gun = *w.object("Gun").behaviour<game::FirstPersonGun>();
  auto through = [&](const char* name, float away) {
    w.object(name).placement().setPosition({5, 0, 0});
    w.frames(4);
    w.object(name).placement().setPosition({5, away, 0});
    w.frames(4);
  };
  through("Stick", -3);
  EXPECT_EQ(test::countNamed(w.scene(), "Pellet(Clone)"), 0u);
  EXPECT_EQ(w.log().countText("throw"), 0u);
  through("throwLine", 3);
  EXPECT_EQ(test::countNamed(w.scene(), "Pellet(Clone)"), 1u);
  EXPECT_EQ(w.log().countText("throw"), 1u);
  w.run(0.5);
  through("throwLine", 3);  // the magazine is empty: it fires all the same
  EXPECT_EQ(test::countNamed(w.scene(), "Pellet(Clone)"), 2u);
  EXPECT_EQ(gun.bulletsLeft(), -1);
}

}  // namespace
