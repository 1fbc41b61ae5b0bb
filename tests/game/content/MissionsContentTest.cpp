// The three rescue missions as scenes: each is chained to the next by its bandit ("mission" to
// "mission2" to "mission3" and back to "mission", the numbers going on), stands on a navigation
// mesh, reloads itself through its fade loader, has the buttons scripts press by name in the
// panels where they belong, the objects the guards know by name, gold, enough to throw for its
// pirates, and guards that know the player, the loader and the bandit.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/ui/UiRect.h"
#include "game/flow/LoadingScreen.h"
#include "game/missions/BanditGrabZone.h"
#include "game/missions/EscapingBandit.h"
#include "game/missions/LevelCaption.h"
#include "game/missions/MissionGround.h"
#include "game/missions/MissionNames.h"
#include "game/missions/MissionPlayer.h"
#include "game/missions/PirateGuard.h"
#include "game/missions/TownGuard.h"
#include "game/state/ButtonNames.h"
#include "game/throwing/MissionThing.h"
#include "game/throwing/Throwable.h"
#include "support/GameWorld.h"

namespace {

struct Mission {
  const char* scene;
  const char* next;
  float nextNumber;
};
void PrintTo(const Mission& m, std::ostream* os) { *os << m.scene; }

template <class B>
int count(const eng::Scene& s) {
  int n = 0;
  s.forEachObject([&](const eng::SceneObject& o) { n += o.behaviour<B>() != nullptr; });
  return n;
}
template <class B>
B* first(const eng::Scene& s) {
  B* found = nullptr;
  s.forEachObject([&](const eng::SceneObject& o) {
    if (!found) found = o.behaviour<B>();
  });
  return found;
}
bool pressableButtonUnder(const eng::Scene& s, std::string_view panel, std::string_view name) {
  const eng::SceneObject* p = s.find(std::string("HUD/") + std::string(panel));
  if (!p) return false;
  for (const eng::Placement* c : p->placement().children())
    if (c->object().name() == name) {
      const auto* b = c->object().part<eng::Button>();
      return b && !b->onClick.empty();
    }
  return false;
}

class MissionScene : public ::testing::TestWithParam<Mission> {};

TEST_P(MissionScene, IsARealLevelChainedToTheNext) {
  const Mission& m = GetParam();
  test::GameWorld w;
  eng::Scene& s = w.open(m.scene);
  ASSERT_TRUE(s.system<eng::NavSystem>()->hasMesh());

  ASSERT_EQ(count<game::EscapingBandit>(s), 1);
  const auto* bandit = first<game::EscapingBandit>(s);
  EXPECT_EQ(bandit->LvlName, m.next);
  EXPECT_EQ(bandit->LvlNumber, m.nextNumber);
  EXPECT_EQ(bandit->targetPoint.get(), &s.findByName(game::names::CubeToRun)->placement());
  EXPECT_EQ(count<game::BanditGrabZone>(s), 1);

  const eng::SceneObject* player = s.findByName(game::names::Player);
  ASSERT_NE(player, nullptr);
  EXPECT_NE(player->behaviour<game::MissionPlayer>(), nullptr);
  EXPECT_GE(count<game::MissionThing>(s), 1);
  const int pirates = count<game::PirateGuard>(s);
  EXPECT_GE(pirates, 2);
  int throwables = 0;
  s.forEachObject([&](const eng::SceneObject& o) {
    throwables += o.behaviour<game::Throwable>() && !o.behaviour<game::MissionThing>() && !o.behaviour<game::PirateGuard>();
  });
  EXPECT_GE(throwables, pirates + 1) << "a thing for every pirate and one to spare";

  // Every guard knows whom it catches and how the mission ends; the ground's pirates are pirates.
  s.forEachObject([&](const eng::SceneObject& o) {
    if (const auto* p = o.behaviour<game::PirateGuard>()) {
      EXPECT_EQ(p->MainPlayer.get(), player) << o.path();
      EXPECT_TRUE(p->LoadScript) << o.path();
      ASSERT_EQ(p->bandit.size(), 1u) << o.path();
      EXPECT_EQ(p->bandit[0]->behaviour<game::EscapingBandit>(), bandit) << o.path();
    }
    if (const auto* p = o.behaviour<game::TownGuard>()) {
      EXPECT_EQ(p->MainPlayer.get(), player) << o.path();
      EXPECT_TRUE(p->LoadScript) << o.path();
    }
  });
  const auto* ground = first<game::MissionGround>(s);
  ASSERT_NE(ground, nullptr);
  EXPECT_FALSE(ground->Persons.empty());
  for (const auto& heard : ground->Persons) EXPECT_NE(heard->behaviour<game::PirateGuard>(), nullptr);

  // A loss reloads this mission.
  const auto* loader = s.findByName("LoadScript")->behaviour<game::LoadingScreen>();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->SceneName, m.scene);
  EXPECT_EQ(loader->SceneName2, m.scene);

  namespace button = game::button;
  EXPECT_TRUE(pressableButtonUnder(s, "StartPanel/Panel", button::StartButton));
  EXPECT_TRUE(pressableButtonUnder(s, "WinCont", button::NextMission));
  EXPECT_TRUE(pressableButtonUnder(s, "WinCont", button::MenuButton));
  EXPECT_TRUE(pressableButtonUnder(s, "EndCont", button::RestartButton));
  EXPECT_TRUE(pressableButtonUnder(s, "EndCont", button::MenuButton));
  EXPECT_EQ(count<game::LevelCaption>(s), 1);
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionScene,
                         ::testing::Values(Mission{"mission", "mission2", 1}, Mission{"mission2", "mission3", 2},
                                           Mission{"mission3", "mission", 3}),
                         [](const auto& p) { return std::string(p.param.scene); });

}  // namespace
