// A bomb of the supply in a battle, taken by a finger: carried onto its BOOM button and let go
// there, it falls just before the castle's gate and goes off two seconds later; the walkers
// crowding the gate catch fire, a walker up the field does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/media/ParticleEffect.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"
#include "game/throwing/Bomb.h"
#include "game/throwing/GrabTuning.h"
#include "support/Census.h"
#include "support/GameWorld.h"
#include "support/Pointer.h"

namespace {

void pointer(test::GameWorld& w, eng::InputEvent::Kind kind, eng::Vec2 pixels) {
  test::queuePointer(w, kind, {pixels.x / 1080, pixels.y / 1920});
  w.frames(2);
}

bool burning(const eng::SceneObject& walker) {
  return walker.placement().find("Fire")->object().part<eng::ParticleEffect>()->isPlaying();
}

class BombAtTheGate : public ::testing::TestWithParam<const char*> {};

TEST_P(BombAtTheGate, LetGoOverItsButtonItSetsTheCrowdAtTheGateOnFire) {
  test::GameWorld w;
  w.open("FirstLocation");
  w.frame();
  w.scene().findByName("StartButton")->part<eng::Button>()->press();
  w.run(2);  // the camera's flight to the battle view
  const eng::ViewCamera& camera = *eng::mainCamera(w.scene());

  // The walkers of the last wave: five along the castle's front, just before the gate, and one up
  // the field.
  eng::SceneObject& group = w.object("Waves/wave7");
  std::vector<eng::SceneObject*> walkers;
  for (eng::Placement* c : group.placement().children()) walkers.push_back(&c->object());
  ASSERT_GE(walkers.size(), 6u);
  const float xs[] = {-4, -2, 0, 2, 4};
  for (int i = 0; i < 5; ++i) walkers[i]->placement().setPosition({xs[i], 0, 4.8f});
  walkers[5]->placement().setPosition({0, 0, 22});
  for (std::size_t i = 6; i < walkers.size(); ++i) walkers[i]->setActive(false);
  group.setActive(true);

  // The bomb lies beside the castle; a finger takes it and carries it onto its button.
  eng::SceneObject& bomb = w.scene().instantiate(*w.scene().templateNamed(GetParam()), eng::Vec3{-6.6f, 0.4f, 3.2f},
                                                 eng::Quat::identity());
  w.frames(10);
  const eng::Vec3 lying = camera.worldToScreen(bomb.placement().position());
  pointer(w, eng::InputEvent::Kind::PointerDown, {lying.x, lying.y});
  eng::SceneObject& button = bomb.placement().find("BombUI/BurstButton")->object();
  ASSERT_TRUE(button.activeInHierarchy()) << "its button shows while it is carried";
  const eng::Vec2 boom = button.part<eng::UiRect>()->screenCentre();
  for (float t : {0.25f, 0.5f, 0.75f, 1.0f})
    pointer(w, eng::InputEvent::Kind::PointerMove, eng::Vec2{lying.x, lying.y} + (boom - eng::Vec2{lying.x, lying.y}) * t);
  w.run(game::grabTuning::kEaseSeconds);  // over the button until the carry has eased there
  pointer(w, eng::InputEvent::Kind::PointerUp, boom);
  EXPECT_FALSE(button.activeInHierarchy());

  w.run(1.2);
  ASSERT_EQ(test::countNamed(w.scene(), std::string(GetParam()) + "(Clone)"), 1u) << "it fell on nobody";
  const eng::Vec3 landed = bomb.placement().position();
  EXPECT_NEAR(landed.x, 0, 1);
  EXPECT_GT(landed.z, 5.2f) << "before the walkers at the gate";
  EXPECT_LT(landed.z, 8.5f) << "close to the gate";
  EXPECT_EQ(test::countNamed(w.scene(), "6_FireOrig(Clone)"), 0u);

  // What it says of its blast's reach is what the blast does: the gate's crowd within, the walker
  // up the field beyond.
  const float reach = bomb.behaviour<game::Bomb>()->blastReach();
  for (int i = 0; i < 5; ++i) EXPECT_LT(eng::distance(walkers[i]->placement().position(), landed), reach + 0.5f);
  EXPECT_GT(eng::distance(walkers[5]->placement().position(), landed), reach + 0.5f);

  w.run(1.2);
  EXPECT_EQ(test::countNamed(w.scene(), std::string(GetParam()) + "(Clone)"), 0u) << "it went off";
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(burning(*walkers[i])) << "at the gate, x = " << xs[i];
  EXPECT_FALSE(burning(*walkers[5])) << "up the field";
  EXPECT_EQ(w.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bombs, BombAtTheGate, ::testing::Values("hanger 11", "hanger 29"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           return std::string(p.param).substr(7);
                         });

// Two fingers: the first carries the bomb (held still in the air while two touch), the second taps
// BOOM; the bomb, still carried, goes off where it is two seconds later.
TEST(BombTwoFingers, ASecondFingerTapsBoomWhileTheFirstCarriesTheBomb) {
  test::GameWorld w;
  w.open("FirstLocation");
  w.pressPlay();
  w.run(2);
  const eng::ViewCamera& camera = *eng::mainCamera(w.scene());
  eng::SceneObject& bomb = w.scene().instantiate(*w.scene().templateNamed("hanger 11"), eng::Vec3{-6.6f, 0.4f, 3.2f},
                                                 eng::Quat::identity());
  w.frames(10);
  const eng::Ref<eng::SceneObject> alive(bomb);
  const eng::Vec3 lying = camera.worldToScreen(bomb.placement().position());
  auto touches = [&](std::vector<eng::Touch> t) {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::Touches;
    for (auto& one : t) one.position = {one.position.x / 1080, one.position.y / 1920};
    e.touches = std::move(t);
    w.runtime->input().queue(e);
    w.frames(2);
  };
  const eng::Vec2 carry{lying.x, lying.y + 300};
  touches({{0, eng::TouchPhase::Began, {lying.x, lying.y}, {}}});
  touches({{0, eng::TouchPhase::Moved, carry, {}}});
  eng::SceneObject& button = bomb.placement().find("BombUI/BurstButton")->object();
  ASSERT_TRUE(button.activeInHierarchy()) << "carried, its button shows";
  const eng::Vec2 boom = button.part<eng::UiRect>()->screenCentre();
  touches({{0, eng::TouchPhase::Stationary, carry, {}}, {1, eng::TouchPhase::Began, boom, {}}});
  const eng::Vec3 held = bomb.placement().position();
  touches({{0, eng::TouchPhase::Stationary, carry, {}}, {1, eng::TouchPhase::Ended, boom, {}}});
  EXPECT_LT(eng::distance(bomb.placement().position(), held), 0.05f) << "held still while two fingers touch";
  w.run(1.5);
  EXPECT_TRUE(alive) << "armed, not yet gone off";
  EXPECT_TRUE(button.activeInHierarchy()) << "still carried";
  w.run(0.7);
  EXPECT_FALSE(alive) << "it went off two seconds after the tap";
  EXPECT_EQ(test::countNamed(w.scene(), "6_FireOrig(Clone)"), 1u);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
