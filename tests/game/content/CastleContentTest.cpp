// The castle of every battle location: it stands on the ground with its zone, its body, its
// health bar in the HUD and the end panel; ten blows bring it down (twelve in the graveyard, where
// the brain-pitchers strike from afar), the end panel shows, the game freezes, and the panel's
// buttons lead back into the battle, to the shop and to the menu.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/GameClock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/UiRect.h"
#include "game/defence/Castle.h"
#include "support/Census.h"
#include "support/GameWorld.h"

namespace {

struct Location {
  const char* scene;
  float wave;  // a wave of the location, stored before it is entered
  int blows;   // that bring its castle down
};
void PrintTo(const Location& l, std::ostream* os) { *os << l.scene; }
class CastleOf : public ::testing::TestWithParam<Location> {};

TEST_P(CastleOf, FallsAfterItsBlowsAndItsEndPanelLeadsAway) {
  const Location& at = GetParam();
  test::GameWorld w;
  w.prefs->setFloat("wave", at.wave);
  w.open(at.scene);
  w.frame();
  eng::SceneObject& castle = w.object("castle");
  EXPECT_EQ(test::countNamed(w.scene(), "castle"), 1u);
  ASSERT_NE(castle.part<eng::PhysicsBody>(), nullptr);
  EXPECT_TRUE(castle.part<eng::PhysicsBody>()->isKinematic());
  ASSERT_NE(castle.part<eng::Collider>(), nullptr);
  EXPECT_TRUE(castle.part<eng::Collider>()->isTrigger());
  auto& tower = *castle.behaviour<game::Castle>();
  EXPECT_EQ(tower.tower.get(), &castle.placement());
  EXPECT_EQ(tower.newhealth, castle.placement().position().y);
  // Walls, towers and gate (unit boxes and cylinders of height 1 and 2, scaled) reach the ground.
  for (auto [part, height] : {std::pair{"Walls/Front", 1.0f}, {"TowerFL/Body", 2.0f}, {"Gate", 1.0f}}) {
    const eng::Placement& p = *castle.placement().find(part);
    EXPECT_LE(p.position().y - 0.5f * height * p.lossyScale().y, 0.01f) << part << " stands on the ground";
  }
  EXPECT_EQ(castle.placement().position().z, 0);

  for (int blow = 0; blow < at.blows - 1; ++blow) tower.HealthMinus(0.2f);
  w.frame();
  EXPECT_FALSE(w.object("HUD/EndCont").activeSelf());
  EXPECT_GT(w.object("HUD/PlayingUI/HealthBar").part<eng::FillImage>()->fillAmount, 0);
  tower.HealthMinus(0.2f);
  w.frame();
  EXPECT_TRUE(w.object("HUD/EndCont").activeSelf());
  EXPECT_EQ(w.runtime->clock().timeScale, 0.000001f);

  // The end panel's own buttons (the start and pause panels have buttons of the same names and
  // the same calls).
  auto endButton = [&](const char* name) -> eng::Button* {
    for (eng::Button* b : w.object("HUD/EndCont").partsInChildren<eng::Button>())
      if (b->object().name() == name) return b;
    return nullptr;
  };
  for (auto [button, opens] : {std::pair{"ShopButton", "shop"}, {"MenuButton", "menu"}}) {
    eng::Button* b = endButton(button);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->onClick.size(), 1u);
    EXPECT_EQ(b->onClick[0].className, "switcher");
    EXPECT_EQ(b->onClick[0].operation, opens);
  }
  ASSERT_NE(endButton("RestartButton"), nullptr);
  EXPECT_EQ(endButton("RestartButton")->onClick[0].operation, "backHome");
  ASSERT_TRUE(endButton("RestartButton")->press());
  w.frames(2);
  EXPECT_EQ(w.scene().name(), at.scene) << "the stored wave belongs to this location";
  EXPECT_EQ(w.runtime->clock().timeScale, 1);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Locations, CastleOf,
                         ::testing::Values(Location{"FirstLocation", 1, 10}, Location{"SecondLocation", 9, 10},
                                           Location{"cityDay", 12, 10}, Location{"cityNight", 16, 10},
                                           Location{"GraveDay", 20, 12}, Location{"GraveNight", 24, 12}),
                         [](const ::testing::TestParamInfo<Location>& p) { return std::string(p.param.scene); });

}  // namespace
