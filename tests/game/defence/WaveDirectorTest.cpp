// The six wave directors: what entering a location at a stored wave does, what clearing a wave
// does, the special waves with their introductions, the hand-overs and the campaign's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimController.h"
#include "engine/ui/UiRect.h"
#include "support/DirectorScene.h"
#include "support/GameWorld.h"

namespace {
constexpr double kDt = 0.05;
constexpr double kMargin = 0.2;
constexpr float kUnchecked = NAN;
using Keys = std::map<std::string, float>;

// After `after` seconds (counted from the previous step), `activates` turns active; then the
// count and the wave stored are checked where given.
struct Step {
  double after;
  const char* activates;
  float count = kUnchecked;
  float wave = kUnchecked;
};

struct Expect {
  float wave;         // stored right away
  float count;        // stored right away
  int banners;        // "newlevel" fired right away
  bool handsOver = false;
  const char* logText = nullptr;
  std::vector<Step> steps = {};
  std::vector<const char*> staysInactive = {};  // checked after the last step
};

class Director : public ::testing::Test {
 protected:
  test::GameWorld w;
  double origin = 0;

  void enter(const std::string& director, float wave, const Keys& keys = {}, std::string_view leaveOut = {}) {
    w.prefs->setFloat("wave", wave);
    for (auto& [k, v] : keys) w.prefs->setFloat(k, v);
    w.loadText(test::directorScene(w.registry, director, leaveOut));
    w.frame(kDt);
    origin = w.runtime->clock().time();
  }
  float key(const char* k) const { return w.prefs->getFloat(k); }
  bool active(const char* name) const { return w.object(name).activeSelf(); }
  std::size_t banners() const { return w.object("NewLevel").part<eng::AnimController>()->triggerCount("newlevel"); }
  std::string label(const char* name) const { return w.object(name).part<eng::TextLabel>()->text; }

  void check(const Expect& e, std::size_t bannersBefore = 0) {
    EXPECT_EQ(key("wave"), e.wave);
    EXPECT_EQ(key("ZombieAlive"), e.count);
    EXPECT_EQ(banners() - bannersBefore, static_cast<std::size_t>(e.banners));
    EXPECT_EQ(active("LoadingPanel"), e.handsOver);
    if (e.logText) {
      EXPECT_TRUE(w.log().containsText(e.logText)) << e.logText;
    }
    for (const Step& s : e.steps) {
      SCOPED_TRACE(s.activates);
      if (s.after > kMargin) {
        w.runUntil(origin + s.after - kMargin, kDt);
        EXPECT_FALSE(active(s.activates)) << "too early";
      }
      w.runUntil(origin + s.after + kMargin, kDt);
      EXPECT_TRUE(active(s.activates));
      if (!std::isnan(s.count)) {
        EXPECT_EQ(key("ZombieAlive"), s.count);
      }
      if (!std::isnan(s.wave)) {
        EXPECT_EQ(key("wave"), s.wave);
      }
      origin += s.after;
    }
    if (!e.staysInactive.empty()) w.runUntil(origin + 20, kDt);
    for (const char* name : e.staysInactive) EXPECT_FALSE(active(name)) << name;
    EXPECT_EQ(w.log().errorCount(), 0u);
  }
};

struct EnterCase {
  const char* director;
  float stored;
  Keys keys;
  Expect expect;
  float wave() const { return stored; }
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.director << " entered at " << c.stored; }

template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.director) + "_at_" + std::to_string(static_cast<int>(info.param.wave())) + "_" +
         std::to_string(info.index);
}

class Entering : public Director, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(Entering, AppliesTheBeginRowOfTheStoredWave) {
  const EnterCase& c = GetParam();
  w.prefs->setFloat("ZombieAlive", 99);  // what a begin row leaves alone stays 99
  enter(c.director, c.stored, c.keys);
  check(c.expect);
}

INSTANTIATE_TEST_SUITE_P(
    SixLocations, Entering,
    ::testing::Values(
        // First location: a fresh start stores 1 and meets the row for 1 too (two banners, "why").
        EnterCase{"waveScript", 0, {}, {1, 1, 2, false, "why", {{3, "wave1", 1, 1}}}},
        EnterCase{"waveScript", 1, {}, {1, 99, 1, false, "why", {{3, "wave1", 1, 1}}}},
        EnterCase{"waveScript", 4, {}, {4, 4, 1, false, nullptr, {{3, "wave4", 4, 4}}}},
        EnterCase{"waveScript", 8, {}, {8, 99, 0, true}},
        // Second location: the creep's wave with and without its introduction.
        EnterCase{"NightwaveScript", 8, {{"CreepNum", 0}},
                  {8, 4, 1, false, nullptr, {{3, "CreepInteraction"}}, {"spawner", "wave8"}}},
        EnterCase{"NightwaveScript", 8, {{"CreepNum", 1}},
                  {8, 4, 1, false, nullptr, {{3, "spawner"}, {3, "wave8", 4, 8}}, {"CreepInteraction"}}},
        EnterCase{"NightwaveScript", 10, {}, {10, 7, 1, false, nullptr, {{3, "wave10", 7, 10}}}},
        EnterCase{"NightwaveScript", 6, {}, {6, 6, 1, false, nullptr, {{3, "wave6", 6, 6}}}},
        EnterCase{"NightwaveScript", 12, {}, {12, 99, 0, true}},
        EnterCase{"NightwaveScript", 3, {}, {3, 99, 0}},
        EnterCase{"NightwaveScript", 0, {}, {0, 99, 0}},  // it has no w1: nothing happens
        // City day: the big zombie's wave is started by `w8`.
        EnterCase{"cityDayScript", 12, {}, {12, 4, 1, false, nullptr, {{3, "wave12", 4, 12}}}},
        EnterCase{"cityDayScript", 13, {{"BigZombieNum", 0}},
                  {13, 5, 1, false, nullptr, {{3, "BigZombieInteraction"}}, {"spawner", "wave13"}}},
        EnterCase{"cityDayScript", 13, {{"BigZombieNum", 1}},
                  {13, 5, 1, false, nullptr, {{3, "spawner"}, {3, "wave13", 5, 13}}}},
        EnterCase{"cityDayScript", 6, {}, {6, 99, 0}},  // it has no w6
        EnterCase{"cityDayScript", 16, {}, {16, 99, 0, true}},
        // City night: every delay 10 s; the placeholder of 18 is 8, its group holds 12.
        EnterCase{"cityNightScript", 18, {}, {18, 8, 1, false, nullptr, {{10, "wave18", 12, 18}}}},
        EnterCase{"cityNightScript", 20, {}, {20, 99, 0, true}},
        EnterCase{"cityNightScript", 0, {}, {0, 99, 0}},
        // Grave day: the brain-pitcher's wave starts at once once introduced, released 14 s later.
        EnterCase{"GraveDayScript", 20, {}, {20, 14, 1, false, nullptr, {{14, "wave20", 14, 20}}}},
        EnterCase{"GraveDayScript", 21, {{"BrainPitcherZombieNum", 1}},
                  {21, 11, 1, false, nullptr, {{0, "spawner"}, {14, "wave21", 11, 21}}}},
        EnterCase{"GraveDayScript", 21, {{"BrainPitcherZombieNum", 0}},
                  {21, 11, 1, false, nullptr, {{3, "BrainPitcherZombieInteraction"}}, {"spawner"}}},
        EnterCase{"GraveDayScript", 24, {}, {24, 99, 0, true}},
        // Grave night.
        EnterCase{"GarveNightScript", 25, {{"BrainPitcherZombieNum", 1}},
                  {25, 11, 1, false, nullptr, {{0, "spawner"}, {14, "wave25", 11, 25}}}},
        EnterCase{"GarveNightScript", 25, {{"BrainPitcherZombieNum", 0}},
                  {25, 11, 1, false, nullptr, {{3, "BrainPitcherZombieInteraction"}}, {"spawner"}}},
        EnterCase{"GarveNightScript", 27, {}, {27, 12, 1, false, nullptr, {{14, "wave27", 12, 27}}}},
        EnterCase{"GarveNightScript", 28, {}, {24, 99, 0, false, nullptr, {}, {"wave24"}}},
        EnterCase{"GarveNightScript", 0, {}, {0, 99, 0}}),
    caseName<EnterCase>);

struct ClearCase {
  const char* director;
  float cleared;
  Keys keys;
  Expect expect;
  float wave() const { return cleared; }
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.director << " clearing " << c.cleared; }

class Clearing : public Director, public ::testing::WithParamInterface<ClearCase> {
 protected:
  // Plays the location from `wave` until its group is out, then kills the whole group.
  std::size_t playAndClear(const ClearCase& c, std::string_view leaveOut = {}) {
    enter(c.director, c.cleared, c.keys, leaveOut);
    w.runUntil(origin + 30, kDt);
    std::size_t before = banners();
    w.prefs->setFloat("ZombieAlive", 0);
    w.frame(kDt);
    origin = w.runtime->clock().time();
    return before;
  }
};

TEST_P(Clearing, AppliesTheClearRowOfTheWave) {
  const ClearCase& c = GetParam();
  std::size_t before = playAndClear(c);
  check(c.expect, before);
}

INSTANTIATE_TEST_SUITE_P(
    SixLocations, Clearing,
    ::testing::Values(
        // (Entering at 1 leaves the count as stored: with 0 the wave would count as cleared at once.)
        ClearCase{"waveScript", 1, {{"ZombieAlive", 5}}, {2, 2, 1, false, nullptr, {{7, "wave2", 2, 2}}}},
        ClearCase{"waveScript", 3, {}, {4, 4, 1, false, nullptr, {{7, "wave4", 4, 4}}}},
        ClearCase{"waveScript", 7, {}, {8, 0, 0, true}},
        ClearCase{"NightwaveScript", 8, {{"CreepNum", 1}}, {9, 6, 1, false, nullptr, {{7, "wave9", 6, 9}}}},
        ClearCase{"NightwaveScript", 5, {}, {6, 6, 1, false, nullptr, {{7, "wave6", 6, 6}}}},
        ClearCase{"NightwaveScript", 7, {}, {7, 0, 0}},  // nothing follows wave 7 here
        ClearCase{"NightwaveScript", 3, {}, {3, 0, 0, false, "end"}},
        ClearCase{"NightwaveScript", 11, {}, {12, 0, 0, true}},
        // Clearing 12 reads the big zombie's key and fires no banner.
        ClearCase{"cityDayScript", 12, {{"BigZombieNum", 0}},
                  {13, 5, 0, false, nullptr, {{3, "BigZombieInteraction"}}, {"spawner", "wave13"}}},
        ClearCase{"cityDayScript", 12, {{"BigZombieNum", 1}},
                  {13, 5, 0, false, nullptr, {{3, "spawner"}, {3, "wave13", 5, 13}}}},
        ClearCase{"cityDayScript", 13, {{"BigZombieNum", 1}}, {14, 8, 1, false, nullptr, {{7, "wave14", 8, 14}}}},
        ClearCase{"cityDayScript", 15, {}, {16, 0, 0, true}},
        ClearCase{"cityNightScript", 17, {}, {18, 8, 1, false, nullptr, {{10, "wave18", 12, 18}}}},
        ClearCase{"cityNightScript", 19, {}, {20, 0, 0, true}},
        // The grave locations start their special wave directly after a clear, key or not.
        ClearCase{"GraveDayScript", 20, {{"BrainPitcherZombieNum", 0}},
                  {21, 11, 1, false, nullptr, {{14, "spawner"}, {14, "wave21", 11, 21}},
                   {"BrainPitcherZombieInteraction"}}},
        ClearCase{"GraveDayScript", 23, {}, {24, 0, 0, true}},
        ClearCase{"GarveNightScript", 24, {{"BrainPitcherZombieNum", 0}},
                  {25, 11, 1, false, nullptr, {{14, "spawner"}, {14, "wave25", 11, 25}}}},
        ClearCase{"GarveNightScript", 26, {}, {27, 12, 1, false, nullptr, {{14, "wave27", 12, 27}}}}),
    caseName<ClearCase>);

TEST_F(Director, LabelsShowTheStoredWaveOnTheNextTick) {
  enter("waveScript", 3);
  EXPECT_EQ(label("LevelText"), "Level #3");
  w.runUntil(origin + 4, kDt);
  w.prefs->setFloat("ZombieAlive", 0);
  w.frame(kDt);
  w.frame(kDt);
  EXPECT_EQ(label("LevelText"), "Level #4");
  EXPECT_EQ(label("LevelTextBlack"), "Level #4");
  w.prefs->setFloat("wave", 12.5f);
  w.frame(kDt);
  EXPECT_EQ(label("LevelText"), "Level #12.5");
}

TEST_F(Director, ClearingTheLastWaveShowsTheCampaignCompletePanelAndPlaysOnFrom24) {
  enter("GarveNightScript", 27);
  w.runUntil(origin + 30, kDt);
  std::size_t before = banners();
  w.prefs->setFloat("ZombieAlive", 0);
  w.frame(kDt);
  EXPECT_EQ(key("wave"), 24);
  EXPECT_TRUE(active("CampaignComplete"));
  EXPECT_FALSE(active("LoadingPanel"));
  // The stored 24 with nothing alive is not taken for a cleared wave 24 of this run.
  w.runUntil(w.runtime->clock().time() + 30, kDt);
  EXPECT_EQ(key("wave"), 24);
  EXPECT_EQ(key("ZombieAlive"), 0);
  EXPECT_EQ(banners(), before);
  EXPECT_FALSE(active("spawner"));
  EXPECT_FALSE(active("LoadingPanel"));
  EXPECT_EQ(w.log().errorCount(), 0u);
}

// A save holding 28 or more (hand-edited; the game never stores it) is a campaign won: the grave
// night shows its panel and stores 24 to play on from, instead of handing over to itself.
TEST_F(Director, EnteringTheGraveNightPastItsLastWaveShowsTheCampaignCompletePanel) {
  for (float stored : {28.0f, 29.0f, 40.0f, 1000.0f}) {
    SCOPED_TRACE(stored);
    enter("GarveNightScript", stored);
    EXPECT_EQ(key("wave"), 24);
    EXPECT_TRUE(active("CampaignComplete"));
    EXPECT_FALSE(active("LoadingPanel"));
    EXPECT_EQ(banners(), 0u);
    w.runUntil(origin + 30, kDt);
    EXPECT_FALSE(active("LoadingPanel")) << "no hand-over without PLAY ON";
    EXPECT_FALSE(active("wave24"));
  }
}

TEST_F(Director, WithoutTheCampaignCompletePanelTheLastWaveHandsOverAtOnce) {
  enter("GarveNightScript", 27, {}, "CampaignComplete");
  w.runUntil(origin + 30, kDt);
  w.prefs->setFloat("ZombieAlive", 0);
  w.frame(kDt);
  EXPECT_EQ(key("wave"), 24);
  EXPECT_TRUE(active("LoadingPanel"));
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST_F(Director, TheIntroductionPanelsCloseStartsTheSpecialWaveByName) {
  // What the panel's close button does: the start operation, called directly.
  enter("NightwaveScript", 8, {{"CreepNum", 0}});
  w.runUntil(origin + 3.5, kDt);
  ASSERT_TRUE(active("CreepInteraction"));
  ASSERT_TRUE(w.object("Director").behaviours().front()->callOperation("w8"));
  EXPECT_TRUE(active("spawner"));
  double closed = w.runtime->clock().time();
  w.runUntil(closed + 3 - kMargin, kDt);
  EXPECT_FALSE(active("wave8"));
  w.runUntil(closed + 3 + kMargin, kDt);
  EXPECT_TRUE(active("wave8"));
  EXPECT_EQ(key("ZombieAlive"), 4);
  EXPECT_EQ(key("wave"), 8);
}

}  // namespace

namespace {

struct Names {
  const char* director;
  std::vector<std::string> fields;
  std::vector<std::string> operations;
};

// Scenes set these fields and the introduction panels and callLater call these operations by
// name, so the names and the order of the fields are the directors' interface.
TEST(Directors, AreRegisteredWithTheirFieldsInOrderAndAllTheirOperations) {
  test::GameWorld w;
  const std::vector<std::string> head = {"LevelText", "LevelTextBlack"};
  auto fields = [&](std::vector<std::string> groups, std::vector<std::string> tail) {
    std::vector<std::string> all = head;
    all.insert(all.end(), groups.begin(), groups.end());
    for (const char* f : {"ZombieAlive", "wave", "NewLevelAnim"}) all.emplace_back(f);
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  const Names expected[] = {
      {"waveScript",
       fields({"wave1", "wave2", "wave3", "wave4", "wave5", "wave6", "wave7"}, {"LoadScript"}),
       {"w1", "w2", "w3", "w4", "w5", "w6", "w7"}},
      {"NightwaveScript",
       fields({"wave8", "wave9", "wave10", "wave11", "wave5", "wave6", "wave7"},
              {"CreepInteraction", "spawner", "LoadScript"}),
       {"w8", "realW8", "CreepInter", "w9", "w10", "w11", "w5", "w6", "w7"}},
      {"cityDayScript",
       fields({"wave12", "wave13", "wave14", "wave15"}, {"BigZombieInteraction", "spawner", "LoadScript"}),
       {"w12", "w8", "realW13", "BigZombieInter", "w14", "w15"}},
      {"cityNightScript", fields({"wave16", "wave17", "wave18", "wave19"}, {"LoadScript"}),
       {"w16", "w17", "w18", "w19"}},
      {"GraveDayScript",
       fields({"wave20", "wave21", "wave22", "wave23"}, {"BrainPitcherZombieInteraction", "spawner", "LoadScript"}),
       {"w20", "w21", "realW21", "BrainPitcherZombieInter", "w22", "w23"}},
      {"GarveNightScript",
       fields({"wave24", "wave25", "wave26", "wave27"},
              {"BrainPitcherZombieInteraction", "spawner", "LoadScript", "CampaignComplete"}),
       {"w24", "w25", "realW25", "BrainPitcherZombieInter", "w26", "w27"}},
  };
  for (const Names& n : expected) {
    SCOPED_TRACE(n.director);
    const eng::BehaviourClass* cls = w.registry.find(n.director);
    ASSERT_NE(cls, nullptr);
    std::vector<std::string> fieldNames, opNames;
    for (auto& f : cls->fields) fieldNames.emplace_back(f.name);
    for (auto& o : cls->operations) opNames.emplace_back(o.name);
    EXPECT_EQ(fieldNames, n.fields);
    std::sort(opNames.begin(), opNames.end());
    std::vector<std::string> ops = n.operations;
    std::sort(ops.begin(), ops.end());
    EXPECT_EQ(opNames, ops);
  }
}

}  // namespace
