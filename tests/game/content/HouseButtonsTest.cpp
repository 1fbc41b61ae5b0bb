// The buttons scripts and the bot press by name in the skeleton house and its tutorial carry the
// names of game/house/HouseButtonNames.h and call what they stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "game/house/HouseButtonNames.h"
#include "support/GameWorld.h"

namespace {
namespace button = game::button::house;

// The operations the buttons of this name call, as "class.op".
std::vector<std::string> callsOf(const eng::Scene& scene, std::string_view name) {
  std::vector<std::string> out;
  scene.forEachObject([&](eng::SceneObject& o) {
    if (o.name() != name) return;
    if (const auto* b = o.part<eng::Button>())
      for (const auto& call : b->onClick) out.push_back(call.className + "." + call.operation);
  });
  return out;
}

struct Named {
  std::string_view name;
  std::vector<std::string> calls;  // of every button of that name, in order
};

TEST(HouseButtons, CarryTheNamesTheyArePressedByAndCallWhatTheyStandFor) {
  test::GameWorld w;
  w.open("SampleScene");
  const Named table[] = {
      {button::StartButton, {"switcher.StartPanel", "hesee.wake"}},
      {button::DrawButton, {"PlayerBehavior.Draw"}},
      {button::LightButton, {"lightcontroller.LightOn"}},
      {button::ReAliveButton, {"switcher.ReAlive", "switcher.ReAlive"}},
      {button::MenuButton, {"switcher.menu", "switcher.menu", "switcher.menu", "switcher.menu"}},
      {button::GrabSkull, {"ObjectThrowing.TO"}},
      {button::PutSkull, {"ObjectThrowing.put"}},
      {button::MummyButton, {"mumystay.clickk"}},
      {button::SwitchButton, {"lightcontroller.LightOn"}},
  };
  for (const Named& n : table) {
    auto calls = callsOf(w.scene(), n.name);
    std::sort(calls.begin(), calls.end());
    auto expected = n.calls;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(calls, expected) << n.name;
  }
}

TEST(HouseButtons, TheTutorialsControlsLeadFromLessonToLessonAndTheLastOpensTheHouse) {
  test::GameWorld w;
  w.open("tutorial");
  const char* steps[] = {"TutorialScript.indictutor", "TutorialScript.enemytutor", "TutorialScript.practice",
                         "TutorialScript.interf", "TutorialScript.interfsun", "switcher.Try"};
  for (std::size_t i = 0; i < button::Next.size(); ++i)
    EXPECT_EQ(callsOf(w.scene(), button::Next[i]), std::vector<std::string>{steps[i]}) << button::Next[i];
}

}  // namespace
