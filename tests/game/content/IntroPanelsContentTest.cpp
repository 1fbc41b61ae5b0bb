// The introduction panels in their locations, wired as a location wires them: the variant of
// the location's enemy under the director's field, with the location's supply and director.
// Entered at the special wave with the enemy not yet introduced, the panel opens and hides the
// supply; its cross comes 3 s later; pressing it records the key, plays the exit, which takes the
// cross away at once (a second tap closes nothing) and leaves nothing on the screen to see or press, and the special group follows after its delay.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimController.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "support/GameWorld.h"
#include "support/Pointer.h"

namespace {
using nlohmann::json;

struct Location {
  const char* scene;
  const char* field;    // the director's introduction field, the panel's name
  const char* variant;  // the panel's prefab
  const char* cls;
  float wave;
  const char* key;
  const char* group;
  double releaseDelay;
  const char* name;     // the enemy's name on the card
};
void PrintTo(const Location& l, std::ostream* os) { *os << l.variant << " in " << l.scene; }

std::string locationWith(const Location& l) {
  std::ifstream in(std::string(CD_CONTENT_DIR) + "/scenes/" + l.scene + ".json");
  std::stringstream text;
  text << in.rdbuf();
  json scene = json::parse(text.str(), nullptr, true, true);
  for (json& o : scene["objects"])
    if (o.value("name", "") == l.field)
      o = {{"prefab", l.variant}, {"set", {{std::string(":") + l.cls, {{"fallings", "Supply"}, {"NightScript", "Director"}}}}}};
  return scene.dump();
}

constexpr eng::Vec2 kCross{910, 1460};  // the close button's middle on the screen

// Whether the element of the interface a press at this point meets belongs to the panel.
bool panelTakes(const test::GameWorld& w, const std::string& panel, eng::Vec2 at) {
  const eng::UiRect* hit = w.scene().system<eng::UiSystem>()->hitTest(at);
  for (const eng::Placement* p = hit ? &hit->object().placement() : nullptr; p; p = p->parent())
    if (&p->object() == &w.object(panel)) return true;
  return false;
}

class Panel : public ::testing::TestWithParam<Location> {};

TEST_P(Panel, OpensClosesAndStartsTheSpecialWave) {
  const Location& l = GetParam();
  test::GameWorld w;
  w.prefs->setFloat("wave", l.wave);
  w.loadText(locationWith(l), l.scene);
  w.pressPlay();
  const std::string panel = l.field;
  EXPECT_EQ(w.object(panel + "/Card/Name").part<eng::TextLabel>()->text, l.name);
  w.runUntil(3.3);
  ASSERT_TRUE(w.object(panel).activeInHierarchy());
  EXPECT_FALSE(w.object("Supply").activeSelf());
  EXPECT_FALSE(w.object(panel + "/Card/Cross").activeSelf());
  EXPECT_TRUE(panelTakes(w, panel, {540, 960}));
  w.runUntil(6.5);
  ASSERT_TRUE(w.object(panel + "/Card/Cross").activeSelf());
  EXPECT_EQ(w.scene().system<eng::UiSystem>()->buttonAt(kCross), w.object(panel + "/Card/Cross").part<eng::Button>());
  eng::InputEvent press;
  press.kind = eng::InputEvent::Kind::Press;
  press.name = "Cross";
  w.runtime->input().queue(press);
  w.frame();
  const double closed = w.runtime->clock().time();
  EXPECT_EQ(w.prefs->getFloat(l.key), 1);
  EXPECT_TRUE(w.object("spawner").activeSelf());
  EXPECT_TRUE(w.object("Supply").activeSelf());
  EXPECT_EQ(w.object(panel).part<eng::AnimController>()->triggerCount("away"), 1u);
  // A second tap on the cross as the card begins to shrink away closes nothing more.
  w.runUntil(closed + 0.05);
  const eng::Vec2 cross = w.object(panel + "/Card/Cross").part<eng::UiRect>()->screenCentre();
  for (auto kind : {eng::InputEvent::Kind::PointerDown, eng::InputEvent::Kind::PointerUp}) {
    test::queuePointer(w, kind, {cross.x / 1080, cross.y / 1920});
    w.frame();
  }
  EXPECT_EQ(w.object(panel).part<eng::AnimController>()->triggerCount("away"), 1u) << "the panel closed twice";
  w.runUntil(closed + 1);
  EXPECT_EQ(w.object(panel).part<eng::AnimController>()->state(), "Away");
  EXPECT_FALSE(panelTakes(w, panel, {540, 960})) << "the card and its backdrop are gone";
  EXPECT_FALSE(panelTakes(w, panel, kCross)) << "the cross too";
  w.runUntil(closed + l.releaseDelay + 0.3);
  EXPECT_TRUE(w.object(std::string("Waves/") + l.group).activeSelf());
  EXPECT_EQ(w.prefs->getFloat("wave"), l.wave);
  EXPECT_EQ(w.log().errorCount(), 0u);
  EXPECT_EQ(w.log().warningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Locations, Panel,
    ::testing::Values(Location{"SecondLocation", "CreepInteraction", "introCreep", "ZpmbieInteraction", 8, "CreepNum",
                               "wave8", 3, "THE CREEP"},
                      Location{"cityDay", "BigZombieInteraction", "introBigZombie", "BigZpmbieInteraction", 13,
                               "BigZombieNum", "wave13", 3, "THE BIG ZOMBIE"},
                      Location{"GraveDay", "BrainPitcherZombieInteraction", "introBrainPitcher",
                               "BrainPitcherZombieInteraction", 21, "BrainPitcherZombieNum", "wave21", 14,
                               "THE BRAIN PITCHER"},
                      Location{"GraveNight", "BrainPitcherZombieInteraction", "introBrainPitcher",
                               "BrainPitcherZombieInteraction", 25, "BrainPitcherZombieNum", "wave25", 14,
                               "THE BRAIN PITCHER"}),
    [](const ::testing::TestParamInfo<Location>& p) { return std::string(p.param.scene); });

}  // namespace
