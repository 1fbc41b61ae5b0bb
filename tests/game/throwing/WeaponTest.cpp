// The bomb (weaponscript) and the explosion variants (randomBangScript).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/media/ParticleEffect.h"
#include "game/throwing/Bomb.h"
#include "support/GameWorld.h"

namespace {

// The button and the bomb point at each other: a click calls Timer on the bomb, and the bomb holds
// the button as burstbut. Boom and Wave are inactive, there to be copied.
std::string bombScene(bool weapon, bool buttonShown) {
  return std::string(R"({"objects": [
    {"name": "Canvas", "parts": [{"type": "Canvas"}], "children": [
      {"name": "BurstButton", "active": )") +
         (buttonShown ? "true" : "false") + R"(, "parts": [{"type": "UiRect"}, {"type": "Image"},
        {"type": "Button", "onClick": [{"target": "Bomb", "class": "weaponscript", "op": "Timer"}]}]}]},
    {"name": "Boom", "active": false}, {"name": "Wave", "active": false},
    {"name": "Bomb", "position": [1, 2, 3], "euler": [0, 45, 0],
     "behaviours": [{"class": "weaponscript", "burstbut": "Canvas/BurstButton", "burst": "Boom", "burstwave": "Wave",
                     "weapon": )" +
         (weapon ? "true" : "false") + "}]}]}";
}

struct Bomb : ::testing::Test {
  test::GameWorld w;
  void open(bool weapon, bool buttonShown) {
    w.loadText(bombScene(weapon, buttonShown));
    w.frame();
  }
  // Looked up afresh on each call, so it also works after open() loads the scene again; the result
  // is dereferenced unchecked, so call it only while the bomb exists.
  game::Bomb& bomb() { return *w.object("Bomb").behaviour<game::Bomb>(); }
  bool button() { return w.object("Canvas/BurstButton").activeSelf(); }
};

TEST_F(Bomb, ARealBombShowsItsButtonWhileCarried) {
  open(true, false);
  bomb().BurstTrue();
  EXPECT_TRUE(button());
  bomb().BurstFalse();
  EXPECT_FALSE(button());
}

TEST_F(Bomb, ABombThatIsNotAWeaponNeverTouchesTheButton) {
  // Both start states are needed: a button already hidden would not betray a wrong BurstFalse, nor
  // one already shown a wrong BurstTrue.
  for (bool shown : {false, true}) {
    open(false, shown);
    bomb().BurstTrue();
    EXPECT_EQ(button(), shown);
    bomb().BurstFalse();
    EXPECT_EQ(button(), shown);
  }
}

TEST_F(Bomb, BurstsWhereItIsTwoSecondsAfterThePressEvenIfReleasedMeanwhile) {
  open(true, true);
  eng::InputEvent press;
  press.kind = eng::InputEvent::Kind::Press;
  press.name = "BurstButton";
  // A queued press and not a call to Timer, so the button's onClick is tested too.
  w.runtime->input().queue(press);
  w.frame();
  w.run(1.0);
  // Moved during the countdown: the copies must appear here, where the bomb is when it bursts, and
  // not at (1, 2, 3), where it was at the press.
  w.object("Bomb").placement().setPosition({5, 1, -4});
  bomb().BurstFalse();  // let go of it
  // 1.0 + 0.9 seconds and one frame stay just short of 2; the 0.15 below goes past it.
  w.run(0.9);
  ASSERT_NE(w.scene().findByName("Bomb"), nullptr);
  EXPECT_EQ(w.scene().findByName("Boom(Clone)"), nullptr);
  w.run(0.15);
  EXPECT_EQ(w.scene().findByName("Bomb"), nullptr);
  for (const char* copy : {"Boom(Clone)", "Wave(Clone)"}) {
    eng::SceneObject* o = w.scene().findByName(copy);
    ASSERT_NE(o, nullptr) << copy;
    EXPECT_EQ(o->placement().position(), (eng::Vec3{5, 1, -4})) << copy;
    // The bomb is turned 45 degrees, but the copies take none of it.
    EXPECT_EQ(o->placement().rotation(), eng::Quat::identity()) << copy;
  }
}

// The blast reaches as far as its wave's zone, at the wave's scale; a solid collider on the wave
// is no part of it, and a bomb without a wave reaches nothing.
TEST(BombBlast, ReachesAsFarAsItsWavesZone) {
  test::GameWorld w;
  w.loadText(R"({"objects": [
    {"name": "Wave", "active": false, "scale": 2, "parts": [
      {"type": "SphereCollider", "radius": 9}, {"type": "SphereCollider", "trigger": true, "radius": 1.5}]},
    {"name": "Bomb", "behaviours": [{"class": "weaponscript", "burstwave": "Wave", "weapon": true}]},
    {"name": "Dud", "behaviours": [{"class": "weaponscript", "weapon": true}]}]})");
  w.frame();
  // The trigger's radius 1.5 times the scale 2 is 3; the solid sphere would have given 18.
  EXPECT_FLOAT_EQ(w.object("Bomb").behaviour<game::Bomb>()->blastReach(), 3);
  EXPECT_EQ(w.object("Dud").behaviour<game::Bomb>()->blastReach(), 0);
}

TEST(RandomBang, PlaysOneOfItsVariantsAboutEvenlyAndLogsWhichOne) {
  test::GameWorld w;
  constexpr int kBangs = 300;
  std::string objects;
  for (int i = 0; i < kBangs; ++i) {
    std::string n = "Bang" + std::to_string(i);
    objects += (i ? ", " : "") + (R"({"name": ")" + n + R"(", "behaviours": [{"class": "randomBangScript", "Bangs": [")" +
                                  n + "/A\", \"" + n + "/B\", \"" + n + R"(/C"]}],
      "children": [{"name": "A", "parts": [{"type": "ParticleEffect"}]}, {"name": "B", "parts": [{"type": "ParticleEffect"}]},
                   {"name": "C", "parts": [{"type": "ParticleEffect"}]}]})");
  }
  w.loadText(R"({"objects": [)" + objects + "]}");
  w.frame();
  std::array<std::size_t, 3> played{};
  for (int i = 0; i < kBangs; ++i) {
    std::size_t plays = 0;
    for (std::size_t v = 0; v < 3; ++v) {
      std::size_t n = w.object("Bang" + std::to_string(i) + "/" + "ABC"[v]).part<eng::ParticleEffect>()->playCount();
      played[v] += n;
      plays += n;
    }
    EXPECT_EQ(plays, 1u);
  }
  // Of 300 bangs each variant should get 100, with a standard deviation of about 8.2, the root of
  // 300 * 1/3 * 2/3. The limits lie some 3.7 deviations away, so an even draw seldom fails.
  for (std::size_t v = 0; v < 3; ++v) {
    EXPECT_GT(played[v], 70u) << v;
    EXPECT_LT(played[v], 130u) << v;
    // The logged text is the variant's index, so 0 is counted as often as A played.
    EXPECT_EQ(w.log().countText(std::to_string(v)), played[v]);
  }
}

}  // namespace
