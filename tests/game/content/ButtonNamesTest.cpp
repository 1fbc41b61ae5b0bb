// The buttons scripts and the autoplay bot press by name, in every battle location: the battle
// panels' buttons carry the names of game/state/ButtonNames.h, an introduction panel's close button
// is named Cross, every bomb of the supply shows a BurstButton, and the grave night's
// campaign-complete panel goes on by its PlayOnButton; the settings (from the pause panel and the
// menu) carry theirs.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "game/defence/Introduction.h"
#include "game/defence/WaveDirector.h"
#include "game/state/ButtonNames.h"
#include "game/state/ThrowableNames.h"
#include "game/throwing/Bomb.h"
#include "support/GameWorld.h"

namespace {

// Looks up buttons by the shared name constants in an opened battle, in three places: the scene
// itself, the throwable templates, and the panels its wave director refers to. A button passes
// only if it has a Button part with at least one onClick binding, so one that is drawn but wired
// to nothing fails. A null object gives false, which lets a failed lookup be handed straight in
// and reported as a failed expectation.
bool isButton(const eng::SceneObject* o) { return o && o->part<eng::Button>() && !o->part<eng::Button>()->onClick.empty(); }

// Depth first, starting with the root itself, and the first match in child order wins; null when
// nothing matches. Active state is not looked at, so a panel that is still hidden can be searched.
const eng::SceneObject* descendantNamed(const eng::SceneObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (const eng::Placement* c : root.placement().children())
    if (const eng::SceneObject* found = descendantNamed(c->object(), name)) return found;
  return nullptr;
}

class BattleButtons : public ::testing::TestWithParam<const char*> {};

TEST_P(BattleButtons, CarryTheNamesTheyArePressedBy) {
  test::GameWorld w;
  w.open(GetParam());
  const eng::Scene& scene = w.scene();
  namespace button = game::button;
  for (std::string_view name : {button::StartButton, button::PauseButton, button::ContinueButton,
                                button::RestartButton, button::ShopButton, button::MenuButton, button::SettingsButton,
                                button::SoundToggle, button::VibrationToggle, button::LanguageButton,
                                button::SettingsClose})
    EXPECT_TRUE(isButton(scene.findByName(name))) << name;

  int bombs = 0;
  for (std::string_view name : game::throwableTemplateNames()) {
    const eng::SceneObject* thrown = scene.templateNamed(name);
    const auto* bomb = thrown ? thrown->behaviour<game::Bomb>() : nullptr;
    if (!bomb || !bomb->weapon) continue;
    ++bombs;
    ASSERT_TRUE(bomb->burstbut) << name;
    EXPECT_EQ(bomb->burstbut->name(), button::BurstButton) << name;
    EXPECT_TRUE(isButton(bomb->burstbut.get())) << name;
  }
  EXPECT_GE(bombs, 1) << "the supply makes bombs";

  scene.forEachObject([&](eng::SceneObject& o) {
    const auto* director = o.behaviour<game::WaveDirector>();
    if (!director) return;
    if (director->introduction) {
      const auto* panel = director->introduction->behaviour<game::Introduction>();
      ASSERT_NE(panel, nullptr);
      ASSERT_TRUE(panel->Cross);
      EXPECT_EQ(panel->Cross->name(), button::Cross);
      EXPECT_TRUE(isButton(panel->Cross.get()));
    }
    if (std::string_view(GetParam()) == "GraveNight") {
      EXPECT_TRUE(director->CampaignComplete);
    }
    if (director->CampaignComplete) {
      EXPECT_TRUE(isButton(descendantNamed(*director->CampaignComplete, button::PlayOnButton)));
    }
  });
}

// The menu opens the same settings.
TEST(MenuButtons, TheSettingsCarryTheNamesTheyArePressedBy) {
  test::GameWorld w;
  w.open("menu");
  namespace button = game::button;
  for (std::string_view name : {button::SettingsButton, button::SoundToggle, button::VibrationToggle,
                                button::LanguageButton, button::SettingsClose})
    EXPECT_TRUE(isButton(w.scene().findByName(name))) << name;
}

INSTANTIATE_TEST_SUITE_P(Locations, BattleButtons,
                         ::testing::Values("FirstLocation", "SecondLocation", "cityDay", "cityNight", "GraveDay",
                                           "GraveNight"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
