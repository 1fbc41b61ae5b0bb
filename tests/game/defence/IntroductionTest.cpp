// The new enemies' introduction panels: the close button's delay, what closing records and
// starts through the location's director, and the brain-pitcher's key shared by two locations.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimController.h"
#include "engine/input/Input.h"
#include "support/DirectorScene.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;
constexpr double kDt = 0.05;

struct Panel {
  const char* director;
  const char* field;         // the director's introduction field: the panel object
  const char* panelClass;
  float wave;                // entered at this wave
  const char* numName;       // set on the panel; null keeps the default
  const char* key;           // written by Close
  const char* group;         // released by the start operation
  double releaseDelay;
  float count;
};

void PrintTo(const Panel& p, std::ostream* os) { *os << p.panelClass << " in " << p.director; }

// The director's scene with the panel: a card whose `Cross` is a button bound to Close, the
// panel's animator, and the supply it hides.
std::string sceneWithPanel(const eng::Registry& r, const Panel& p) {
  json scene = json::parse(test::directorScene(r, p.director));
  for (json& o : scene["objects"]) {
    if (o["name"] != p.field) continue;
    json panel = {{"class", p.panelClass},
                  {"Cross", std::string(p.field) + "/Cross"},
                  {"fallings", "Supply"},
                  {"anim", p.field},
                  {"NightScript", "Director"}};
    if (p.numName) panel["NumName"] = p.numName;
    o["behaviours"] = json::array({panel});
    o["parts"] = json::array({{{"type", "AnimController"}, {"parameters", {{"away", "trigger"}}}}});
    o["children"] = json::array(
        {{{"name", "Cross"},
          {"active", false},
          {"parts", json::array({{{"type", "UiRect"}},
                                 {{"type", "Button"},
                                  {"onClick", json::array({{{"target", p.field}, {"class", p.panelClass}, {"op", "Close"}}})}}})}}});
  }
  scene["objects"].push_back({{"name", "Supply"}});
  return scene.dump();
}

class Introduction : public ::testing::Test {
 protected:
  test::GameWorld w;

  void enter(const Panel& p) {
    w.prefs->setFloat("wave", p.wave);
    w.loadText(sceneWithPanel(w.registry, p));
  }
  bool active(const std::string& path) const { return w.object(path).activeInHierarchy(); }
  // Runs until the director shows the panel; returns the time it opened.
  double untilOpen(const Panel& p) {
    for (int guard = 0; !active(p.field) && guard < 1000; ++guard) w.frame(kDt);
    return w.runtime->clock().time();
  }
  float key(const char* k) const { return w.prefs->getFloat(k); }
  void pressCross() {
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::Press;
    e.name = "Cross";
    w.runtime->input().queue(e);
    w.frame(kDt);
  }
};

const Panel kCreep{"NightwaveScript", "CreepInteraction", "ZpmbieInteraction", 8, nullptr, "CreepNum", "wave8", 3, 4};

TEST_F(Introduction, TheCrossAppearsThreeSecondsAfterThePanelOpensAndNotBefore) {
  enter(kCreep);
  const double opened = untilOpen(kCreep);
  EXPECT_NEAR(opened, 3, 0.2);
  w.frame(kDt);  // its begin
  EXPECT_FALSE(active("Supply"));
  w.runUntil(opened + 2.8, kDt);
  EXPECT_FALSE(active("CreepInteraction/Cross"));
  pressCross();  // there is nothing to press yet
  EXPECT_EQ(key("CreepNum"), 0);
  w.runUntil(opened + 3.2, kDt);
  EXPECT_TRUE(active("CreepInteraction/Cross"));
  EXPECT_EQ(w.log().errorCount(), 0u);
}

class Closing : public Introduction, public ::testing::WithParamInterface<Panel> {};

TEST_P(Closing, RecordsTheKeyPlaysTheExitAndStartsTheSpecialWave) {
  const Panel& p = GetParam();
  enter(p);
  w.runUntil(untilOpen(p) + 3.2, kDt);
  EXPECT_FALSE(active("spawner"));
  pressCross();
  const double closed = w.runtime->clock().time();
  EXPECT_EQ(key(p.key), 1);
  EXPECT_EQ(w.object(p.field).part<eng::AnimController>()->triggerCount("away"), 1u);
  EXPECT_TRUE(active("spawner"));
  EXPECT_TRUE(active("Supply"));
  w.runUntil(closed + p.releaseDelay - 0.2, kDt);
  EXPECT_FALSE(active(p.group));
  w.runUntil(closed + p.releaseDelay + 0.2, kDt);
  EXPECT_TRUE(active(p.group));
  EXPECT_EQ(key("ZombieAlive"), p.count);
  EXPECT_EQ(key("wave"), p.wave);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    FourLocations, Closing,
    ::testing::Values(kCreep,
                      Panel{"cityDayScript", "BigZombieInteraction", "BigZpmbieInteraction", 13, "BigZombieNum",
                            "BigZombieNum", "wave13", 3, 5},
                      Panel{"GraveDayScript", "BrainPitcherZombieInteraction", "BrainPitcherZombieInteraction", 21,
                            "BrainPitcherZombieNum", "BrainPitcherZombieNum", "wave21", 14, 11},
                      Panel{"GarveNightScript", "BrainPitcherZombieInteraction", "BrainPitcherZombieInteraction", 25,
                            "BrainPitcherZombieNum", "BrainPitcherZombieNum", "wave25", 14, 11},
                      // A panel that keeps its default key writes "CreepNum", whatever it introduces.
                      Panel{"cityDayScript", "BigZombieInteraction", "BigZpmbieInteraction", 13, nullptr, "CreepNum",
                            "wave13", 3, 5}));

TEST_F(Introduction, TheBrainPitcherIsIntroducedOnceForBothGraveLocations) {
  const Panel day{"GraveDayScript", "BrainPitcherZombieInteraction", "BrainPitcherZombieInteraction", 21,
                  "BrainPitcherZombieNum", "BrainPitcherZombieNum", "wave21", 14, 11};
  enter(day);
  w.runUntil(untilOpen(day) + 3.2, kDt);
  pressCross();
  Panel night = day;
  night.director = "GarveNightScript";
  night.wave = 25;
  enter(night);
  w.frame(kDt);
  EXPECT_TRUE(active("spawner"));  // w25 at once: no panel
  w.runUntil(14.2, kDt);
  EXPECT_TRUE(active("wave25"));
  EXPECT_FALSE(w.object(night.field).activeSelf());
  EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
