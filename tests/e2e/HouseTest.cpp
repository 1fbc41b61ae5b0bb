// The skeleton house through the command line, from saves in the save schema and presses by the
// stable button names: left alone the skeleton catches the kid and everything stands still; the
// light's timeline and a second press; where a run starts and what it shows for each record (the
// first stage, the second marker passed, past the last marker); the mummy's hand-over for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/Played.h"
#include "e2e/Run.h"
#include "e2e/Saves.h"

namespace {
using e2e::at;
using e2e::Dump;
using e2e::Played;
using e2e::pref;
using e2e::shown;
using nlohmann::json;

// Path of the kid's object in a dump. The smoke shown when he is caught is looked up as its child,
// and his position as that of the parent, Play/PlayerRoot.
const std::string kPlayer = "Play/PlayerRoot/player";
// The order matters: the marker at index i belongs to a checknum of i + 1, and Resumes relies on
// this to work out which one is hidden.
const std::vector<std::string> kMarkers = {"checker1", "checker2", "checker3", "checker4", "checker5"};

json position(const Dump& d, const std::string& path) { return at(d, path)["position"]; }
std::string text(const Dump& d, const std::string& path) { return at(d, path).value("text", ""); }
// The ASSERT leaves only this helper when the path has no position array, so the indexing below is
// never reached on a null value; the calling test carries on with its other checks.
void expectAt(const Dump& d, const std::string& path, float x, float y, float z) {
  const json p = position(d, path);
  ASSERT_TRUE(p.is_array()) << path;
  EXPECT_NEAR(p[0].get<float>(), x, 1e-3) << path;
  EXPECT_NEAR(p[1].get<float>(), y, 1e-3) << path;
  EXPECT_NEAR(p[2].get<float>(), z, 1e-3) << path;
}

// Every press is written as "Button@seconds" on the same clock as dumpsAt, counted from the launch
// and not from the StartButton press. An empty save map stands for a new player.
Played house(const e2e::TempDir& dir, const e2e::Floats& save, const std::vector<std::string>& presses,
             const std::vector<double>& dumpsAt, double seconds) {
  return e2e::play(dir, e2e::saveWith(dir, "save", save), "SampleScene", presses, dumpsAt, seconds);
}

TEST(House, LeftAloneTheSkeletonCatchesTheKidAndThenNothingMoves) {
  e2e::TempDir dir;
  // The two dumps are 4 s apart and both come after the catch, so equal positions show that the
  // scene has stopped rather than that one frame happened to match.
  const Played p = house(dir, {}, {"StartButton@0.5"}, {40, 44}, 45);
  EXPECT_EQ(pref(p, "stopset"), 1);
  EXPECT_EQ(pref(p, "checknum"), 1) << "caught past the first marker, before the second";
  for (const Dump& d : p.dumps) {
    EXPECT_TRUE(shown(d, "HUD/EndCont"));
    EXPECT_TRUE(shown(d, kPlayer + "/Smoke"));
  }
  // Compared exactly, without a tolerance: even a tiny drift between 40 s and 44 s fails.
  EXPECT_EQ(position(p.dumps[0], kPlayer), position(p.dumps[1], kPlayer));
  EXPECT_EQ(position(p.dumps[0], "Skeleton"), position(p.dumps[1], "Skeleton"));
  // The nested defaults turn a missing button entry into false, so the check fails with a plain
  // message instead of throwing.
  EXPECT_TRUE(at(p.dumps[1], "HUD/EndCont/ReAliveButton").value("button", json::object()).value("pressable", false));
}

TEST(House, TryAgainOpensTheHouseAgainFromTheStageReached) {
  e2e::TempDir dir;
  // By 42 s the kid has been caught with checknum 1. The dump at 42.3 falls between the reload and
  // the second StartButton press, the one at 42.7 just after that press, which is why the first
  // shows the start panel and the second the new run at Level #2.
  const Played p = house(dir, {}, {"StartButton@0.5", "ReAliveButton@42", "StartButton@42.6"}, {42.3, 42.7}, 42.8);
  EXPECT_EQ(p.report["scene"], "SampleScene");
  EXPECT_FALSE(shown(p.dumps[0], "HUD/EndCont")) << "a fresh run of the scene";
  EXPECT_TRUE(shown(p.dumps[0], "HUD/StartPanel/Panel"));
  EXPECT_EQ(text(p.dumps[1], "HUD/LevelPill/Level"), "Level #2");
  expectAt(p.dumps[1], "Play/PlayerRoot", -45, 1, 37.5f);
}

// One moment in the stun's timeline. The run simply ends at seconds, and stunned is the stopset2
// value the final report must hold then; presses leaves out StartButton, which the test puts in
// front.
struct LightCheck {
  const char* name;
  std::vector<std::string> presses;
  double seconds;
  float stunned;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the name for a failing
// case instead of the struct's raw bytes.
void PrintTo(const LightCheck& c, std::ostream* os) { *os << c.name; }

class Light : public ::testing::TestWithParam<LightCheck> {};

// Pressed at 5 s (4.5 s into the run): the skeleton is stunned until 12 s, or 7 s after a later
// press within the stun.
TEST_P(Light, StunsTheSkeletonForSevenSecondsFromTheLastPress) {
  e2e::TempDir dir;
  std::vector<std::string> presses{"StartButton@0.5"};
  presses.insert(presses.end(), GetParam().presses.begin(), GetParam().presses.end());
  const Played p = house(dir, {}, presses, {}, GetParam().seconds);
  EXPECT_EQ(pref(p, "stopset2"), GetParam().stunned);
}

// The pairs sit 0.1 s either side of each limit. With presses at 5 and 6.5 the stun must last
// until 6.5 + 7 = 13.5, so 12.1 still expects 1, where a timer left over from the first press
// would already have ended it at 12.
INSTANTIATE_TEST_SUITE_P(House, Light,
                         ::testing::Values(LightCheck{"before the press", {"LightButton@5"}, 4.9, 0},
                                           LightCheck{"just before 7 s", {"LightButton@5"}, 11.9, 1},
                                           LightCheck{"just after 7 s", {"LightButton@5"}, 12.1, 0},
                                           LightCheck{"a second press renews", {"LightButton@5", "LightButton@6.5"}, 12.1, 1},
                                           LightCheck{"7 s after the second", {"LightButton@5", "LightButton@6.5"}, 13.6, 0}));

TEST(House, TheLightShinesThreeSecondsAndItsButtonWaitsUntilThirtySecondsAfterThePress) {
  e2e::TempDir dir;
  // Dumps bracket the three changes: the press at 5, the light going out at 5 + 3 = 8 and the
  // button's return at 5 + 30 = 35. The veil is expected only from 8 s, not while the light
  // shines.
  const Played p = house(dir, {}, {"StartButton@0.5", "LightButton@5"}, {4.9, 5.1, 7.9, 8.1, 34.9, 35.1}, 35.2);
  const std::string light = "Play/Flash/Light", veil = "Play/Controls/LightButton/LightVeil";
  // Both arrays run parallel to the dump times above; a new time needs an entry in each, or the
  // loop reads past their end.
  const bool lit[] = {false, true, true, false, false, false};
  const bool waiting[] = {false, false, false, true, true, false};
  for (std::size_t i = 0; i < p.dumps.size(); ++i) {
    EXPECT_EQ(shown(p.dumps[i], light), lit[i]) << i;
    EXPECT_EQ(shown(p.dumps[i], veil), waiting[i]) << i;
  }
}

TEST(House, AFreshSaveStartsInTheBedroomAtLevelOneWithEveryMarkerThere) {
  e2e::TempDir dir;
  // One dump before the StartButton press and one after it: the level title is there already, the
  // kid only once the run has begun.
  const Played p = house(dir, {}, {"StartButton@0.5"}, {0.3, 0.6}, 0.7);
  EXPECT_EQ(text(p.dumps[0], "HUD/LevelPill/Level"), "Level #1");  // on the start panel already
  EXPECT_FALSE(shown(p.dumps[0], kPlayer));
  expectAt(p.dumps[1], "Play/PlayerRoot", -66, 1, 44.7f);
  EXPECT_TRUE(shown(p.dumps[1], kPlayer));
  for (const std::string& m : kMarkers) EXPECT_TRUE(shown(p.dumps[1], m)) << m;
}

// A stored checknum and the run it must lead to. The title counts one further than the marker, so
// checknum 2 gives Level #3.
struct Record {
  float checknum;
  const char* title;
  float x, z;  // where the run starts (y = 1)
};
void PrintTo(const Record& r, std::ostream* os) { *os << "checknum " << r.checknum; }

class Resumes : public ::testing::TestWithParam<Record> {};

TEST_P(Resumes, AtTheStageAfterTheLastMarkerWithOnlyThatMarkerHidden) {
  const Record& r = GetParam();
  e2e::TempDir dir;
  const Played p = house(dir, {{"checknum", r.checknum}}, {"StartButton@0.5"}, {0.6}, 0.7);
  EXPECT_EQ(text(p.dumps[0], "HUD/LevelPill/Level"), r.title);
  expectAt(p.dumps[0], "Play/PlayerRoot", r.x, 1, r.z);
  EXPECT_TRUE(shown(p.dumps[0], kPlayer)) << "the run is playable";
  // With checknum 2, only i = 1 gives 2, so checker2 must be hidden while checker1, passed
  // earlier, is expected to show again.
  for (std::size_t i = 0; i < kMarkers.size(); ++i)
    EXPECT_EQ(shown(p.dumps[0], kMarkers[i]), static_cast<float>(i + 1) != r.checknum) << kMarkers[i];
}

INSTANTIATE_TEST_SUITE_P(House, Resumes,
                         ::testing::Values(Record{2, "Level #3", -1, 18.4f}, Record{5, "Level #6", 61, 24.5f}));

TEST(House, TheMummysControlHandsPlayToTheSecondPlayerAndCameraForGood) {
  e2e::TempDir dir;
  // Starting from checknum 5 puts the kid at the last stage. The dumps lie just before the press
  // at 11, just after it and 9 s later, the last one proving that the hand-over is not undone.
  const Played p = house(dir, {{"checknum", 5}}, {"StartButton@0.5", "MummyButton@11"}, {10.9, 11.2, 20}, 20.1);
  const Dump& before = p.dumps[0];
  EXPECT_TRUE(shown(before, "Play/Controls/MummyButton")) << "the kid stands by the sarcophagus";
  EXPECT_TRUE(shown(before, "Confetti"));
  for (const Dump* d : {&p.dumps[1], &p.dumps[2]}) {
    EXPECT_FALSE(shown(*d, kPlayer));
    EXPECT_FALSE(shown(*d, "Rig/Camera"));
    EXPECT_TRUE(shown(*d, "Mummy/KidSafe"));
    EXPECT_TRUE(shown(*d, "Mummy/TombCam"));
    EXPECT_TRUE(shown(*d, "Mummy/MummyAwake"));
    EXPECT_FALSE(shown(*d, "Mummy/Lying"));
    EXPECT_TRUE(shown(*d, "Mummy/Escape/WinCanvas/Panel/Card/ReAliveButton"));
    // A count of zero asks that the dump hold no such object at all, which is stricter than its
    // being hidden.
    EXPECT_EQ(d->count("Play/Controls/MummyButton"), 0u) << "the control is gone";
    EXPECT_FALSE(shown(*d, "Skeleton"));
  }
  EXPECT_EQ(pref(p, "checknum"), 0) << "the house done, the next run starts from the first stage";
  EXPECT_EQ(pref(p, "stopset"), 0);
}

}  // namespace

namespace {

TEST(HouseTutorial, RunThroughItsSixControlsItIsDoneAndTryOpensTheHouse) {
  e2e::TempDir dir;
  // Kept in a variable because the menu run further down must read the same save, with the
  // tutorialnum this first run wrote.
  const std::string save = e2e::saveWith(dir, "save", {});
  // The presses come a second apart. The dump at 11.2 precedes Next1, and the one at 15.7 lies
  // between Next5 and Next6, when the sixth lesson is on screen.
  const Played p = e2e::play(dir, save, "tutorial",
                             {"Next1@11.5", "Next2@12.5", "Next3@13.5", "Next4@14.5", "Next5@15.5", "Next6@16.5"}, {11.2, 15.7},
                             20, {"--until-scene", "SampleScene"});
  EXPECT_EQ(p.report["scene"], "SampleScene");
  EXPECT_EQ(pref(p, "tutorialnum"), 1);
  EXPECT_TRUE(shown(p.dumps[0], "Canvas/Lessons/Next1"));
  EXPECT_TRUE(shown(p.dumps[0], "Stage/Kid"));
  EXPECT_FALSE(shown(p.dumps[0], "Canvas/Opening"));
  for (const char* lesson : {"Canvas/Lessons/Next6", "Stage/Sun", "Canvas/Lessons/AboutSun", "Stage/SkeletonFigure"})
    EXPECT_TRUE(shown(p.dumps[1], lesson)) << lesson;
  // From then on the menu's HOUSE opens the house itself.
  const Played again = e2e::play(dir, save, "menu", {"HouseButton@0.5"}, {}, 2, {"--until-scene", "SampleScene"});
  EXPECT_EQ(again.report["scene"], "SampleScene");
  // The counterpart with an untouched save: the same press leads to the tutorial, so it is the
  // stored progress that decides the scene.
  const Played fresh = e2e::play(dir, e2e::saveWith(dir, "fresh", {}), "menu", {"HouseButton@0.5"}, {}, 2, {"--until-scene", "tutorial"});
  EXPECT_EQ(fresh.report["scene"], "tutorial");
}

TEST(HouseTutorial, ItsControlsComeOnlyWithTheirLessons) {
  e2e::TempDir dir;
  // Next6 is pressed at 5 s, while the lessons are still hidden. It must have no effect, or the
  // tutorial would be marked as done and left early.
  const Played p = e2e::play(dir, e2e::saveWith(dir, "save", {}), "tutorial", {"Next6@5"}, {0.5, 3.5, 9.9}, 10);
  EXPECT_FALSE(shown(p.dumps[0], "Canvas/Opening/Greeting"));
  EXPECT_TRUE(shown(p.dumps[1], "Canvas/Opening/ItIs"));
  EXPECT_FALSE(shown(p.dumps[1], "Canvas/Opening/LetMe"));
  EXPECT_FALSE(shown(p.dumps[2], "Canvas/Lessons"));
  EXPECT_EQ(p.report["scene"], "tutorial");
  EXPECT_EQ(pref(p, "tutorialnum"), 0);
}

}  // namespace

namespace {

struct Autoplayed {
  Played run;
  std::vector<std::string> texts;  // the log's texts, in order
  // Matches a whole log text, not a part of it, and says nothing about the order in which texts
  // came.
  bool logged(const std::string& t) const { return std::find(texts.begin(), texts.end(), t) != texts.end(); }
};

// No StartButton press is scripted, so starting the run is left to --autoplay. Error events are
// reported as failures here, for each test that uses this helper.
Autoplayed autoplay(const e2e::TempDir& dir, double seconds, const std::vector<double>& dumpsAt) {
  const std::string log = dir.file("log.jsonl");
  Autoplayed a{e2e::play(dir, e2e::saveWith(dir, "save", {}), "SampleScene", {}, dumpsAt, seconds, {"--autoplay", "--log", log}), {}};
  for (const json& line : e2e::jsonLines(e2e::readFile(log))) {
    EXPECT_NE(line.value("event", ""), "error") << line.dump();
    if (line.contains("text")) a.texts.push_back(line["text"]);
  }
  return a;
}

TEST(HouseAutoplay, KeepsTheKidAliveFarLongerThanNoInputPastTheSecondMarker) {
  e2e::TempDir dir;
  const Autoplayed a = autoplay(dir, 60, {});
  EXPECT_TRUE(a.logged("bot: planner house"));
  // The first test in this file shows the same fresh save with stopset 1 by 45 s when nobody
  // plays, which makes 0 at 60 s a real difference.
  EXPECT_EQ(pref(a.run, "stopset"), 0) << "still walking at 60 s; left alone he is caught before 45 s";
  EXPECT_GE(pref(a.run, "checknum"), 2);
  EXPECT_TRUE(a.logged("bot: marker checker1"));
  EXPECT_TRUE(a.logged("bot: marker checker2"));
  EXPECT_TRUE(a.logged("bot: tap LightButton"));
  EXPECT_TRUE(a.logged("bot: tap DrawButton"));
}

TEST(HouseAutoplay, CarriesTheKidThroughTheHouseToTheMummy) {
  e2e::TempDir dir;
  // The dump is taken a second before the end, late enough for the whole route from the first
  // stage to the mummy.
  const Autoplayed a = autoplay(dir, 170, {169});
  for (const char* m : {"checker1", "checker2", "checker3", "checker4", "checker5"})
    EXPECT_TRUE(a.logged(std::string("bot: marker ") + m)) << m;
  EXPECT_TRUE(a.logged("bot: tap MummyButton"));
  EXPECT_TRUE(shown(a.run.dumps[0], "Mummy/KidSafe"));
  // A fresh save's run also begins with no marker passed, so this 0 means a finished house only
  // together with the five marker lines and the MummyButton tap checked above.
  EXPECT_EQ(pref(a.run, "checknum"), 0);
}

}  // namespace
