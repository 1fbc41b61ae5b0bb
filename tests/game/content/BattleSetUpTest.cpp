// The battle set-up of every location, wired as the behaviours expect it: the camera with its
// opening clip, the grab controller with its player, animators, hand line and particles, every
// throwable the supplies make with its outline, aim marker and target trigger (bombs with a button
// of their own), the HUD's money and power bar with the joystick set waiting, an arrow of its own
// on every zombie looking from the camera at the player, and the clips of the start panel and the
// new-level banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/content/Registry.h"
#include "engine/media/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderParts.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"
#include "game/defence/Zombie.h"
#include "game/throwing/AimMarker.h"
#include "game/throwing/AimTargets.h"
#include "game/throwing/BattleTutorial.h"
#include "game/throwing/Bomb.h"
#include "game/throwing/CameraOpening.h"
#include "game/throwing/EnemyPointer.h"
#include "game/throwing/GrabController.h"
#include "game/throwing/HandLine.h"
#include "game/throwing/MoneyDisplay.h"
#include "game/throwing/Outline.h"
#include "game/throwing/PowerBar.h"
#include "game/throwing/RandomBang.h"
#include "game/throwing/Spawner.h"
#include "support/GameWorld.h"

namespace {

template <class B>
std::vector<B*> every(const eng::Scene& scene) {
  std::vector<B*> out;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (auto* b = o.behaviour<B>()) out.push_back(b);
  });
  return out;
}

// A scene field's value as the registry reads it (the path of what it names, or null).
nlohmann::json field(const eng::Behaviour& b, std::string_view name) {
  for (const eng::FieldInfo& f : b.behaviourClass()->fields)
    if (f.name == name) return f.dump(b);
  ADD_FAILURE() << b.className() << " has no field " << name;
  return nullptr;
}

bool within(const eng::SceneObject& o, const eng::SceneObject& root) { return o.placement().isChildOf(root.placement()); }

bool declares(const eng::AnimController* anim, const char* trigger) {
  if (!anim || !anim->graph()) return false;
  const auto& t = anim->graph()->triggers;
  return std::find(t.begin(), t.end(), trigger) != t.end();
}

void expectThrowable(const eng::SceneObject& t, const game::GrabController& grab) {
  SCOPED_TRACE(t.name());
  EXPECT_NE(std::find(grab.tags.begin(), grab.tags.end(), t.tag()), grab.tags.end());
  ASSERT_NE(t.behaviour<game::Outline>(), nullptr);
  ASSERT_NE(t.behaviour<game::AimTargets>(), nullptr);
  const auto* marker = t.behaviour<game::AimMarker>();
  ASSERT_NE(marker, nullptr);
  for (const auto* part : {&marker->Cross, &marker->Sphere}) {
    ASSERT_TRUE(*part);
    EXPECT_TRUE(within(**part, t));
    EXPECT_FALSE((*part)->activeSelf()) << (*part)->name() << " hides until the grab";
    EXPECT_FALSE((*part)->partsInChildren<eng::MeshRenderer>().empty());
  }
  EXPECT_TRUE(marker->groundParticle);
  const auto colliders = t.partsInChildren<eng::Collider>();
  EXPECT_TRUE(std::any_of(colliders.begin(), colliders.end(), [](const eng::Collider* c) {
    // its own trigger, on a layer no ray sees, so it never stands in a finger's way
    return c->isTrigger() && !((eng::PhysicsWorld::kDefaultRaycastLayers >> c->object().layer()) & 1u);
  }));
  if (const auto* bomb = t.behaviour<game::Bomb>(); bomb && bomb->weapon) {
    ASSERT_TRUE(bomb->burstbut);
    EXPECT_TRUE(within(*bomb->burstbut, t)) << "every copy presses its own bomb";
    EXPECT_FALSE(bomb->burstbut->activeSelf());
    const auto* button = bomb->burstbut->part<eng::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->onClick.size(), 1u);
    EXPECT_EQ(button->onClick[0].target.get(), &t);
    EXPECT_EQ(button->onClick[0].operation, "Timer");
    ASSERT_TRUE(bomb->burst && bomb->burstwave);
    const auto* bang = bomb->burst->behaviour<game::RandomBang>();
    ASSERT_NE(bang, nullptr);
    EXPECT_GE(bang->Bangs.size(), 2u);
    EXPECT_EQ(bomb->burstwave->name(), "6_FireOrig") << "the blast sets walkers on fire";
  }
}

class BattleSetUp : public ::testing::TestWithParam<const char*> {};

TEST_P(BattleSetUp, IsWired) {
  test::GameWorld w;
  w.open(GetParam());
  const eng::Scene& scene = w.scene();

  eng::ViewCamera* camera = eng::mainCamera(scene);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->object().tag(), "MainCamera");
  EXPECT_NE(camera->object().behaviour<game::CameraOpening>(), nullptr);
  EXPECT_TRUE(declares(camera->object().part<eng::AnimController>(), "start"));

  const auto grabs = every<game::GrabController>(scene);
  ASSERT_EQ(grabs.size(), 1u);
  const game::GrabController& grab = *grabs[0];
  EXPECT_EQ(grab._camera.get(), camera);
  EXPECT_GT(grab.height, 0);
  ASSERT_TRUE(grab.player && grab.boyAnim && grab.girlAnim && grab.handTraj && grab.handPart);
  for (const eng::AnimController* figure : {grab.boyAnim.get(), grab.girlAnim.get()}) {
    EXPECT_TRUE(within(figure->object(), grab.player->object()));
    ASSERT_NE(figure->graph(), nullptr);
    EXPECT_TRUE(figure->graph()->bools.count("transport"));
  }
  EXPECT_TRUE(grab.boyAnim->object().activeSelf());
  EXPECT_FALSE(grab.girlAnim->object().activeSelf()) << "the girl waits for the skin shop";
  const auto* line = grab.handTraj->behaviour<game::HandLine>();
  ASSERT_NE(line, nullptr);
  EXPECT_NE(grab.handTraj->part<eng::LinePath>(), nullptr);
  ASSERT_TRUE(line->cube);
  EXPECT_TRUE(within(*line->cube, grab.player->object())) << "the line starts at the player's hand";

  // Every throwable a supply of the location makes.
  int supplies = 0;
  for (const game::Spawner* supply : every<game::Spawner>(scene)) {
    ++supplies;
    for (const auto& slot : supply->hangers) expectThrowable(*slot, grab);
  }
  EXPECT_GE(supplies, 1);

  const auto money = every<game::MoneyDisplay>(scene);
  ASSERT_EQ(money.size(), 1u);
  EXPECT_TRUE(money[0]->MainText && money[0]->BackText && money[0]->MoneyPart);
  const auto bars = every<game::PowerBar>(scene);
  ASSERT_EQ(bars.size(), 1u);
  const game::PowerBar& bar = *bars[0];
  EXPECT_TRUE(bar.Bar && bar.handcanv && bar.handbutton);
  EXPECT_EQ(bar.handcam.get(), &camera->object());
  EXPECT_EQ(bar.player2.get(), &grab.player->object()) << "the hand player is the one the grab turns";
  ASSERT_TRUE(bar.joycam && bar.joycanv && bar.player1);
  EXPECT_NE(bar.joycam->part<eng::ViewCamera>(), nullptr);
  EXPECT_NE(bar.joycam->tag(), "MainCamera");
  EXPECT_NE(bar.joycanv->part<eng::Canvas>(), nullptr);
  for (const eng::SceneObject* joy : {bar.joycam.get(), bar.joycanv.get(), bar.player1.get()})
    EXPECT_FALSE(joy->activeSelf()) << joy->name();

  // Every zombie points from the edge of the view when it is out of it.
  int zombies = 0;
  for (eng::Placement* group : w.object("Waves").placement().children())
    for (eng::Placement* z : group->children()) {
      SCOPED_TRACE(z->object().path());
      ++zombies;
      const auto* pointer = z->object().behaviour<game::EnemyPointer>();
      ASSERT_NE(pointer, nullptr);
      EXPECT_EQ(field(*pointer, "_camera"), camera->object().path());
      EXPECT_EQ(field(*pointer, "_playerTransform"), grab.object().path());
      ASSERT_TRUE(pointer->_icon);
      EXPECT_TRUE(within(*pointer->_icon, z->object()));
      EXPECT_NE(pointer->_icon->placement().root()->object().name(), "HUD");
      bool onCanvas = false;
      for (const eng::Placement* p = &pointer->_icon->placement(); p; p = p->parent())
        onCanvas = onCanvas || p->object().part<eng::Canvas>();
      EXPECT_TRUE(onCanvas);
    }
  EXPECT_GT(zombies, 0);

  EXPECT_TRUE(declares(w.object("HUD/StartPanel").part<eng::AnimController>(), "start"));
  EXPECT_TRUE(declares(w.object("HUD/PlayingUI/NewLevel").part<eng::AnimController>(), "newlevel"));
  EXPECT_EQ(w.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Locations, BattleSetUp,
                         ::testing::Values("FirstLocation", "SecondLocation", "cityDay", "cityNight", "GraveDay",
                                           "GraveNight"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

TEST(BattleSetUp, TheFirstTutorialPointsAtABarrelOnTheFieldAndTheFirstWalker) {
  test::GameWorld w;
  w.open("FirstLocation");
  const auto tutorials = every<game::BattleTutorial>(w.scene());
  ASSERT_EQ(tutorials.size(), 1u);
  const game::BattleTutorial& t = *tutorials[0];
  ASSERT_FALSE(t.Barrel.empty());
  ASSERT_FALSE(t.Enemy.empty());
  ASSERT_TRUE(t.Barrel[0] && t.Enemy[0] && t.hand && t.EnemyIcon && t.aim);
  EXPECT_EQ(t.Barrel[0]->name(), "hanger(Clone)") << "a zombie it falls on takes the hit";
  EXPECT_NE(t.Barrel[0]->behaviour<game::AimMarker>(), nullptr);
  EXPECT_EQ(t.Enemy[0].get(), &w.object("Waves/wave1/Zombie"));
  EXPECT_TRUE(within(*t.EnemyIcon, *t.Enemy[0]));
  EXPECT_FALSE(t.EnemyIcon->activeSelf());
  EXPECT_FALSE(t.aim->activeSelf());
}

}  // namespace

namespace {
// Hands tired: once the power bar is empty, the joystick's camera, canvas and player take over
// from the hand's; the grab controller, which stays, still turns the finger into rays.
TEST(BattleSetUp, AnEmptyPowerBarHandsOverToTheJoystickSet) {
  test::GameWorld w;
  w.open("FirstLocation");
  w.frame();
  const eng::ViewCamera* hand = eng::mainCamera(w.scene());
  game::PowerBar::fill(*w.runtime) = 0;
  w.frame();
  EXPECT_FALSE(w.object("Rig/Camera").activeSelf());
  EXPECT_FALSE(w.object("Rig/HandCanvas").activeSelf());
  EXPECT_FALSE(w.object("Rig/Player/Figure").activeSelf());
  EXPECT_TRUE(w.object("Rig/JoyPlayer").activeInHierarchy());
  EXPECT_TRUE(w.object("Rig/JoyCanvas").activeInHierarchy());
  EXPECT_EQ(eng::mainCamera(w.scene()), w.object("Rig/JoyCamera").part<eng::ViewCamera>());
  EXPECT_TRUE(w.object("Rig/Player").activeInHierarchy());
  EXPECT_EQ(w.object("Rig/Player").behaviour<game::GrabController>()->_camera.get(), hand);
}
}  // namespace

namespace {
// What the supplies make lands where a finger takes it: in the lower half of the battle view,
// with nothing between the camera and it (the castle's zone and the brain-pitcher's lets rays by).
class SuppliesOf : public ::testing::TestWithParam<const char*> {};

TEST_P(SuppliesOf, PutThingsWhereAFingerTakesThem) {
  test::GameWorld w;
  w.open(GetParam());
  w.frame();
  w.scene().findByName("StartButton")->part<eng::Button>()->press();
  if (eng::SceneObject* extra = w.scene().find("spawner")) extra->setActive(true);
  w.runUntil(10);
  const eng::ViewCamera& camera = *eng::mainCamera(w.scene());
  auto& physics = *w.scene().system<eng::PhysicsWorld>();
  int things = 0;
  w.scene().forEachObject([&](eng::SceneObject& o) {
    if (o.tag() != "Throwable" || !o.activeInHierarchy()) return;
    SCOPED_TRACE(o.name());
    ++things;
    const eng::Vec3 s = camera.worldToScreen(o.placement().position());
    EXPECT_GT(s.x, 0);
    EXPECT_LT(s.x, 1080);
    EXPECT_GT(s.y, 0);
    EXPECT_LT(s.y, 960) << "in the lower half";
    const auto hit = physics.raycast(camera.screenPointToRay({s.x, s.y}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->bodyObject().tag(), "Throwable") << hit->collider->object().path() << " is in the way";
  });
  EXPECT_GE(things, 3);
}

INSTANTIATE_TEST_SUITE_P(Locations, SuppliesOf,
                         ::testing::Values("FirstLocation", "SecondLocation", "cityDay", "cityNight", "GraveDay",
                                           "GraveNight"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });
}  // namespace
