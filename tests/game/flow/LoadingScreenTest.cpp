// The two loaders: when the load starts, what the bar shows, which scene they open, and what
// happens with a second call or a name that is not a scene.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/SceneLoader.h"
#include "engine/core/NumberText.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "game/flow/LoadingScreen.h"
#include "support/GameWorld.h"

namespace {

// Each test builds a small scene in memory with loaderScene, steps a test::GameWorld frame by
// frame, and reads the outcome from the scene's name, the slider, the loader's count of loads in
// flight and the log. The start-up loader, psevdoload, begins its work by itself, while
// loadingScreen waits for OnFadeComplete, so its tests run a frame and then make that call. The
// scene built here goes by the name "Test", and finding that name later means nothing has switched
// yet. runUntilSwitch relies on sceneLoads, whose count rises with each "scene-loaded" entry in
// the log.
std::string loaderScene(const std::string& loader, const std::string& name, const std::string& name2 = "") {
  std::string fields = "\"loadslide\": \"Panel/Bar\", \"loadingPanel\": \"Panel\", \"SceneName\": \"" + name + "\"";
  if (!name2.empty()) fields += ", \"SceneName2\": \"" + name2 + "\"";
  // The first raw string stops inside the quotes of "class", so the loader's name is put straight
  // into them, and the next piece begins with the closing quote.
  return R"({"objects": [
    {"name": "Panel", "active": false, "children": [{"name": "Bar", "parts": [{"type": "SliderBar"}]}]},
    {"name": "Loader", "behaviours": [{"class": ")" +
         loader + "\", " + fields + "}]}]}";
}

std::size_t sceneLoads(const test::GameWorld& w) {
  std::size_t n = 0;
  for (const eng::LogEntry& e : w.log().entries()) n += e.event == "scene-loaded";
  return n;
}

// Runs until the scene changes (or `seconds` of real time pass); returns the new scene's name.
std::string runUntilSwitch(test::GameWorld& w, double seconds = 5) {
  // Counting loads instead of comparing names also notices a switch to a scene of the same name.
  const std::size_t before = sceneLoads(w);
  // Real time bounds the wait because game time can all but stand still. When it runs out the old
  // scene's name is returned, and the caller's comparison fails.
  double end = w.runtime->clock().realTime() + seconds;
  while (sceneLoads(w) == before && w.runtime->clock().realTime() < end) w.frame();
  return w.scene().name();
}

struct StartUp {
  float wave;
  const char* opens;
};

class StartUpLoader : public ::testing::TestWithParam<StartUp> {};

TEST_P(StartUpLoader, OpensTheLocationOfTheSavedWave) {
  test::GameWorld w;
  // Stored before the scene is loaded, so that the loader finds it when it begins.
  w.prefs->setFloat("wave", GetParam().wave);
  w.loadText(loaderScene("psevdoload", "menu"));
  w.frame();
  EXPECT_TRUE(w.object("Panel").activeSelf());
  EXPECT_EQ(runUntilSwitch(w), GetParam().opens);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

// 7 and 8 stand on either side of the first edge, 27 and 28 on either side of the last.
INSTANTIATE_TEST_SUITE_P(Waves, StartUpLoader,
                         ::testing::Values(StartUp{0, "FirstLocation"}, StartUp{7, "FirstLocation"},
                                           StartUp{8, "SecondLocation"}, StartUp{23.5f, "GraveDay"},
                                           StartUp{27, "GraveNight"},
                                           // From 28 up it keeps the scene's own name.
                                           StartUp{28, "menu"}, StartUp{40, "menu"}));

TEST(FadeLoader, TheLoadStartsOneSecondOfGameTimeAfterOnFadeComplete) {
  test::GameWorld w;
  // Both names are the same, so the draw between them cannot affect this test.
  w.loadText(loaderScene("loadingScreen", "menu", "menu"));
  w.frame();
  auto* screen = w.object("Loader").behaviour<game::LoadingScreen>();
  ASSERT_TRUE(screen->callOperation("OnFadeComplete"));
  EXPECT_TRUE(w.object("Panel").activeSelf());
  const double called = w.runtime->clock().time();
  while (w.runtime->loader().loadsInFlight() == 0 && w.runtime->clock().time() < called + 3) w.frame();
  // The small allowance is for rounding in the summed frame times.
  EXPECT_GE(w.runtime->clock().time() - called, 1.0 - 1e-6);
  // The wait can only end on a frame, so the load may start up to one sixtieth of a second late.
  EXPECT_LT(w.runtime->clock().time() - called, 1.0 + 1.0 / 60);
}

TEST(FadeLoader, AFrozenClockNeverStartsTheLoad) {
  test::GameWorld w;
  w.loadText(loaderScene("loadingScreen", "menu", "menu"));
  w.frame();
  // At this scale the 20 seconds run below add about 0.000002 s of game time, far short of the one
  // second the load waits for.
  w.runtime->clock().timeScale = 0.0000001f;
  w.object("Loader").behaviour<game::LoadingScreen>()->OnFadeComplete();
  w.run(20);
  EXPECT_EQ(w.scene().name(), "Test");
  EXPECT_EQ(w.runtime->loader().loadsInFlight(), 0u);
}

TEST(FadeLoader, TheBarShowsProgressOverNineTenthsAndTheStartUpLoaderLogsIt) {
  test::GameWorld w;
  w.prefs->setFloat("wave", 3);
  w.loadText(loaderScene("psevdoload", "menu"));
  std::vector<float> shown;
  while (w.scene().name() == "Test" && w.runtime->clock().realTime() < 5) {
    const float before = w.object("Panel/Bar").part<eng::SliderBar>()->value;
    w.frame();
    // Once the scene has switched, "Panel/Bar" belongs to the scene that was left and must not be
    // looked up.
    if (w.scene().name() != "Test") break;
    const float now = w.object("Panel/Bar").part<eng::SliderBar>()->value;
    if (now != before) shown.push_back(now);
  }
  ASSERT_EQ(w.scene().name(), "FirstLocation");
  // The engine's load reports 0.3, 0.6 and 0.9 on its way: the bar shows a third and two
  // thirds, and in the frame it is full the scene switches.
  EXPECT_EQ(shown, (std::vector<float>{0.3f / 0.9f, 0.6f / 0.9f}));
  std::vector<std::string> logged;
  // The two start out different, so the last check fails if neither entry is in the log.
  std::uint64_t fullAt = 0, switchedAt = 1;
  for (const eng::LogEntry& e : w.log().entries()) {
    if (e.scene == "Test" && !e.text.empty()) logged.push_back(e.text);
    if (e.text == "1") fullAt = e.frame;
    if (e.event == "scene-loaded" && e.scene == "FirstLocation") switchedAt = e.frame;
  }
  // Three texts against two values seen on the bar: 0.9 / 0.9 gives 1 in the very frame of the
  // switch, where the loop above has already stopped reading the slider.
  EXPECT_EQ(logged, (std::vector<std::string>{eng::fixedText(0.3f / 0.9f), eng::fixedText(0.6f / 0.9f), "1"}));
  EXPECT_EQ(fullAt, switchedAt);
}

TEST(FadeLoader, TheDrawPicksEitherNameAndTheSecondStays) {
  std::set<std::string> opened;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    eng::RuntimeConfig config;
    // Fixed seeds make the draws the same on each run of the test.
    config.seed = seed;
    test::GameWorld w(config);
    w.loadText(loaderScene("loadingScreen", "menu", "shop"));
    w.frame();
    auto* screen = w.object("Loader").behaviour<game::LoadingScreen>();
    screen->OnFadeComplete();
    while (w.runtime->loader().loadsInFlight() == 0) w.frame();
    // Copied, because the screen belongs to the scene that runUntilSwitch is about to leave.
    const std::string drawn = screen->SceneName;  // the draw has been made
    EXPECT_EQ(screen->SceneName2, "shop");
    EXPECT_EQ(runUntilSwitch(w), drawn);
    opened.insert(drawn);
  }
  EXPECT_EQ(opened, (std::set<std::string>{"menu", "shop"}));
}

TEST(FadeLoader, ASecondOnFadeCompleteStartsASecondLoad) {
  test::GameWorld w;
  w.loadText(loaderScene("loadingScreen", "menu", "menu"));
  w.frame();
  auto* screen = w.object("Loader").behaviour<game::LoadingScreen>();
  screen->OnFadeComplete();
  // A frame between the calls makes the two waits end at different times, and the second load
  // joins while the first is still in flight.
  w.frame();
  screen->OnFadeComplete();
  while (w.runtime->loader().loadsInFlight() < 2 && w.runtime->clock().realTime() < 3) w.frame();
  EXPECT_EQ(w.runtime->loader().loadsInFlight(), 2u);
  EXPECT_EQ(runUntilSwitch(w), "menu");
  // The switch must leave no second load behind, or the menu would be opened again later.
  EXPECT_EQ(w.runtime->loader().loadsInFlight(), 0u);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST(FadeLoader, ANameThatIsNoSceneEndsTheRoutineAndKeepsThePanel) {
  test::GameWorld w;
  w.loadText(loaderScene("loadingScreen", "Nowhere", "Nowhere"));
  w.frame();
  w.object("Loader").behaviour<game::LoadingScreen>()->OnFadeComplete();
  // Three seconds take in the one-second wait after which the name is asked for.
  w.run(3);
  EXPECT_EQ(w.scene().name(), "Test");
  EXPECT_TRUE(w.object("Panel").activeSelf());
  EXPECT_EQ(w.object("Panel/Bar").part<eng::SliderBar>()->value, 0);
  EXPECT_TRUE(w.log().hasMessage("warning", "Nowhere"));
  EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
