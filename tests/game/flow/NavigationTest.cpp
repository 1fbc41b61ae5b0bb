// Scene navigation: the switcher's buttons, the developer menu, the mission loader, the pause
// toggle and the delayed freeze, with the time-scale values each one leaves.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/AnimController.h"
#include "engine/core/Scene.h"
#include "engine/media/SoundSource.h"
#include "game/flow/PauseControl.h"
#include "game/flow/SceneSwitcher.h"
#include "support/GameWorld.h"

namespace {

// The tests press a button or let a behaviour begin, then read back the open scene, the time
// scale, the preferences and the log. The Navigation fixture opens kBattleUi and runs one frame,
// and Buttons runs a table of presses on top of it. The time scale is the state they share: the
// switcher and the pause set it to 1 when they begin, so a test that needs a paused game sets
// kPaused after that first frame. A press only asks for a scene, and the switch shows after the
// next frame. The delayed freeze and the mission loader get small scenes of their own.
constexpr float kPaused = 0.0000001f;

// "StartPanel" serves as both the animation and the sound of the switcher. Its sound plays from
// the start so that a test can see it stopped, and "PlayingUI" and "ContinueControl" start
// inactive so that a test can see them shown.
const char* const kBattleUi = R"({"objects": [
  {"name": "StartPanel", "parts": [{"type": "AnimController"}, {"type": "SoundSource", "loop": true, "playOnAwake": true}]},
  {"name": "PlayingUI", "active": false},
  {"name": "Buttons", "behaviours": [
    {"class": "switcher", "StartAnim": "StartPanel", "PlayingUI": "PlayingUI", "preStartSound": "StartPanel"},
    {"class": "MenuForDevelop"}]},
  {"name": "PauseControl"},
  {"name": "ContinueControl", "active": false},
  {"name": "Pauser", "behaviours": [{"class": "pause", "Pause": "PauseControl", "Continue": "ContinueControl"}]}
]})";

class Navigation : public ::testing::Test {
 protected:
  test::GameWorld w;
  void SetUp() override {
    w.loadText(kBattleUi);
    // Lets the behaviours begin, which puts the time scale at 1. Without this frame they would
    // begin during a test and undo the pause it had set.
    w.frame();
  }
  float timeScale() { return w.runtime->clock().timeScale; }
  // Looked up on each call, so it still finds the right behaviour after a test has loaded the
  // scene again.
  game::SceneSwitcher& buttons() { return *w.object("Buttons").behaviour<game::SceneSwitcher>(); }
};

struct Press {
  const char* behaviour;
  const char* op;
  // Float preferences stored before the press. A key not listed stays absent, which is a case of
  // its own: Try opens "tutorial" with no "tutorialnum" as it does with 2, but "SampleScene" with
  // 1.
  std::map<std::string, float> keys;
  const char* lvlName;  // the string key "LvlName", or null to leave it absent
  const char* opens;
  float timeScaleAfter;  // in the frame of the switch, before the next scene's scripts begin
};

// GoogleTest finds this function by its name and uses it to describe a row in its messages;
// without it a row would be printed as raw bytes.
void PrintTo(const Press& p, std::ostream* os) { *os << p.behaviour << "." << p.op << " -> " << p.opens; }

// Navigation already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Buttons : public Navigation, public ::testing::WithParamInterface<Press> {};

TEST_P(Buttons, OpenTheirSceneAndLeaveTheTimeScaleAsTheyShould) {
  const Press& p = GetParam();
  for (auto& [k, v] : p.keys) w.prefs->setFloat(k, v);
  if (p.lvlName) w.prefs->setString("LvlName", p.lvlName);
  // Starting from a paused game tells the buttons that set the scale to 1 from those that leave it
  // alone.
  w.runtime->clock().timeScale = kPaused;
  ASSERT_TRUE(w.object("Buttons").behaviour(p.behaviour)->callOperation(p.op));
  // Exactly one frame: it carries out the switch, while a second would let the new scene's scripts
  // begin and could put the scale back to 1.
  w.frame();
  EXPECT_EQ(w.scene().name(), p.opens);
  EXPECT_EQ(timeScale(), p.timeScaleAfter);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

// Only menu, dining, school and third set the game running here. The backHome rows follow the
// open-ended wave rule, so wave 40 still opens "GraveNight", where the start-up loader would keep
// its own scene name.
INSTANTIATE_TEST_SUITE_P(
    Switcher, Buttons,
    ::testing::Values(Press{"switcher", "ReAlive", {}, nullptr, "SampleScene", kPaused},
                      Press{"switcher", "Try", {}, nullptr, "tutorial", kPaused},
                      Press{"switcher", "Try", {{"tutorialnum", 2}}, nullptr, "tutorial", kPaused},
                      Press{"switcher", "Try", {{"tutorialnum", 1}}, nullptr, "SampleScene", kPaused},
                      Press{"switcher", "menu", {}, nullptr, "menu", 1},
                      Press{"switcher", "dining", {}, nullptr, "diningRoom", 1},
                      Press{"switcher", "school", {}, nullptr, "first", 1},
                      Press{"switcher", "third", {}, nullptr, "third", 1},
                      Press{"switcher", "RestartFL", {}, "mission", "mission", kPaused},
                      Press{"switcher", "RestartFL2", {}, nullptr, "SecondLocation", kPaused},
                      Press{"switcher", "shop", {}, nullptr, "shop", kPaused},
                      Press{"switcher", "backHome", {}, nullptr, "FirstLocation", kPaused},
                      Press{"switcher", "backHome", {{"wave", 7.9f}}, nullptr, "FirstLocation", kPaused},
                      Press{"switcher", "backHome", {{"wave", 8}}, nullptr, "SecondLocation", kPaused},
                      Press{"switcher", "backHome", {{"wave", 24}}, nullptr, "GraveNight", kPaused},
                      Press{"switcher", "backHome", {{"wave", 40}}, nullptr, "GraveNight", kPaused}));

// The first row stores wave 20, which the wave rule maps to "GraveDay", to show that this menu's
// buttons go to fixed scenes whatever the wave.
INSTANTIATE_TEST_SUITE_P(
    DeveloperMenu, Buttons,
    ::testing::Values(Press{"MenuForDevelop", "Scene1", {{"wave", 20}}, nullptr, "FirstLocation", kPaused},
                      Press{"MenuForDevelop", "Scene2", {}, nullptr, "SecondLocation", kPaused},
                      Press{"MenuForDevelop", "Scene3", {}, nullptr, "cityDay", kPaused},
                      Press{"MenuForDevelop", "Scene4", {}, nullptr, "cityNight", kPaused},
                      Press{"MenuForDevelop", "Scene5", {}, nullptr, "GraveDay", kPaused},
                      Press{"MenuForDevelop", "Scene6", {}, nullptr, "GraveNight", kPaused},
                      Press{"MenuForDevelop", "Back", {}, nullptr, "MenuForDeveloping", kPaused}));

TEST_F(Navigation, TheSwitcherAndThePauseSetTheGameRunningWhenTheyBegin) {
  // The fixture has already let one set of behaviours begin, so the game is paused again and the
  // scene reloaded to watch a new set do it.
  w.runtime->clock().timeScale = kPaused;
  w.loadText(kBattleUi);
  w.frame();
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(Navigation, TryRemembersTheTutorialKey) {
  w.prefs->setFloat("tutorialnum", 1);
  buttons().Try();
  EXPECT_EQ(buttons().tutorialnum(), 1);
}

TEST_F(Navigation, RestartWithNoMissionStoredAsksForTheEmptyNameAndStays) {
  buttons().RestartFL();
  EXPECT_EQ(buttons().LvlName, "");
  w.frame();
  EXPECT_EQ(w.scene().name(), "Test");
  EXPECT_TRUE(w.log().hasMessage("warning", "no scene named \"\""));
}

TEST_F(Navigation, StartPanelStartsPlayAndEnablesGrabbing) {
  w.runtime->clock().timeScale = kPaused;
  buttons().StartPanel();
  EXPECT_EQ(w.object("StartPanel").part<eng::AnimController>()->triggerLog(), (std::vector<std::string>{"start"}));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(w.object("PlayingUI").activeSelf());
  EXPECT_FALSE(w.object("StartPanel").part<eng::SoundSource>()->isPlaying());
  EXPECT_EQ(w.prefs->getFloat("GrabUpTrue"), 1);
}

TEST_F(Navigation, TheOtherStartPanelsNeverEnableGrabbing) {
  for (const char* op : {"StartPanel2", "StartPanel3"}) {
    SCOPED_TRACE(op);
    // Loaded afresh for each operation, so the second one also meets a playing sound, a hidden
    // "PlayingUI" and an animation with no trigger logged.
    w.loadText(kBattleUi);
    w.frame();
    ASSERT_TRUE(w.object("StartPanel").part<eng::SoundSource>()->isPlaying());
    w.runtime->clock().timeScale = kPaused;
    ASSERT_TRUE(buttons().callOperation(op));
    EXPECT_EQ(w.object("StartPanel").part<eng::AnimController>()->triggerCount("start"), 1u);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(w.object("PlayingUI").activeSelf());
    EXPECT_FALSE(w.object("StartPanel").part<eng::SoundSource>()->isPlaying());
    EXPECT_EQ(w.prefs->getFloat("GrabUpTrue"), 0);
  }
}

TEST_F(Navigation, PauseTogglesBetweenTheTwoControls) {
  auto& p = *w.object("Pauser").behaviour<game::PauseControl>();
  p.pauseGame();
  EXPECT_EQ(timeScale(), kPaused);
  EXPECT_TRUE(p.isPaused());
  EXPECT_TRUE(w.object("ContinueControl").activeSelf());
  EXPECT_FALSE(w.object("PauseControl").activeSelf());
  // The same operation undoes the first press: the scale returns to 1 and the two controls change
  // places again.
  p.pauseGame();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(p.isPaused());
  EXPECT_TRUE(w.object("PauseControl").activeSelf());
  EXPECT_FALSE(w.object("ContinueControl").activeSelf());
}

TEST_F(Navigation, APausedGameStaysPausedInTheNextSceneUntilItsScriptsBegin) {
  w.object("Pauser").behaviour<game::PauseControl>()->pauseGame();
  buttons().shop();
  w.frame();
  ASSERT_EQ(w.scene().name(), "shop");
  // The scale lives in the runtime's clock and not in the scene, so a switch does not reset it.
  EXPECT_EQ(timeScale(), kPaused);
  w.frame();  // the shop's switcher begins
  EXPECT_EQ(timeScale(), 1);
}

TEST(DelayedFreeze, FreezesOneSecondOfGameTimeAfterItBeginsAndStaysFrozen) {
  test::GameWorld w;
  w.loadText(R"({"objects": [{"name": "Freeze", "behaviours": [{"class": "timeTo0"}]}]})");
  w.frame();
  // With the frame before it this makes about 0.92 s, still inside the second; the 0.2 s that
  // follow go past it.
  w.run(0.9);
  EXPECT_EQ(w.runtime->clock().timeScale, 1);
  w.run(0.2);
  // Not the value the pause uses: this is a hundred times kPaused, so comparing with kPaused would
  // miss this freeze.
  EXPECT_EQ(w.runtime->clock().timeScale, 0.00001f);
  // Five real seconds add only about 0.00005 s of game time at this scale.
  w.run(5);
  EXPECT_EQ(w.runtime->clock().timeScale, 0.00001f);
}

// A battle holds the freeze behind its start panel; PLAY pressed within that second has set the
// game going, and the freeze leaves it going.
TEST(DelayedFreeze, LeavesAGameThatAStartButtonSetGoingWithinTheSecond) {
  for (auto button : {&game::SceneSwitcher::StartPanel, &game::SceneSwitcher::StartPanel2}) {
    test::GameWorld w;
    w.loadText(std::string(R"({"objects": [
      {"name": "Freeze", "behaviours": [{"class": "timeTo0"}]},
      {"name": "Start", "parts": [{"type": "AnimController", "parameters": {"start": "trigger"}}, {"type": "SoundSource"}]},
      {"name": "Playing", "active": false},
      {"name": "HUD", "behaviours": [{"class": "switcher", "StartAnim": "Start", "PlayingUI": "Playing", "preStartSound": "Start"}]}]})"));
    // Half a second in, so the button is pressed while the freeze is still waiting.
    w.run(0.5);
    (w.scene().find("HUD")->behaviour<game::SceneSwitcher>()->*button)();
    // Runs well past the moment of the freeze. The scale was 1 before the press too, so the scale
    // alone cannot tell the freeze that a button was pressed.
    w.run(2);
    EXPECT_EQ(w.runtime->clock().timeScale, 1);
  }
}

struct Mission {
  const char* stored;
  const char* opens;
};

class MissionLoader : public ::testing::TestWithParam<Mission> {};

TEST_P(MissionLoader, OpensTheStoredMissionOrTheFirst) {
  test::GameWorld w;
  w.prefs->setString("LvlName", GetParam().stored);
  w.loadText(R"({"objects": [{"name": "Loader", "behaviours": [{"class": "CurrentSceneLoader"}]}]})");
  // One frame is enough for the behaviour to begin, choose the name and have the scene switched.
  w.frame();
  EXPECT_EQ(w.scene().name(), GetParam().opens);
}

// "mission9" only starts like a real scene name and still falls back, so the whole name has to
// match. "SecondLocation" shows that any scene of the game is accepted, not just a mission.
INSTANTIATE_TEST_SUITE_P(LvlName, MissionLoader,
                         ::testing::Values(Mission{"", "mission"}, Mission{"mission", "mission"},
                                           Mission{"SecondLocation", "SecondLocation"}, Mission{"../x", "mission"},
                                           Mission{"mission9", "mission"}));

// A stored name that is no scene of the game opens nothing of its own: a warning names it, and the
// first mission opens.
TEST(MissionLoader, AStoredNameThatIsNoSceneWarnsAndOpensTheFirstMission) {
  test::GameWorld w;
  w.prefs->setString("LvlName", "../x");
  w.loadText(R"({"objects": [{"name": "Loader", "behaviours": [{"class": "CurrentSceneLoader"}]}]})");
  w.frame();
  EXPECT_EQ(w.scene().name(), "mission");
  EXPECT_TRUE(w.log().hasMessage("warning", "the saved mission \"../x\" is not a scene of the game"));
  EXPECT_FALSE(w.log().hasMessage("warning", "no scene named")) << "nothing was asked of the loader by the stored name";
  EXPECT_EQ(w.prefs->getString("LvlName"), "../x") << "the save is left as it was";
}

}  // namespace
