// The game's own scenes in the frame loop: a fresh start from "Loading" into the first wave,
// a location handing over to the next, and the end of the campaign.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "support/GameWorld.h"

namespace {

// Plays the game's own scenes from a prepared save and follows the battle through its waves and
// scene changes. The preferences "wave" and "ZombieAlive" carry the state from one scene to the
// next; writing 0 to "ZombieAlive" stands for killing the last enemy, and the battle reacts in the
// next frame. Play must be pressed before running to a later game time, because the battle is
// frozen behind its start panel and the game clock barely moves until then.
std::size_t children(const eng::SceneObject& o) { return o.placement().children().size(); }

TEST(StartUp, AFreshSaveOpensTheFirstLocationAndReleasesTheFirstWaveAfterPlay) {
  test::GameWorld w;
  w.open("Loading");
  w.run(2);
  ASSERT_EQ(w.scene().name(), "FirstLocation");
  EXPECT_EQ(w.prefs->getFloat("wave"), 1);
  EXPECT_EQ(w.prefs->getFloat("ZombieAlive"), 1);
  EXPECT_EQ(w.object("HUD/LevelText").part<eng::TextLabel>()->text, "Level #1");
  EXPECT_EQ(w.object("HUD/LevelTextBlack").part<eng::TextLabel>()->text, "Level #1");
  // Behind the start panel the battle waits, frozen a second after it opened.
  w.run(30);
  EXPECT_FALSE(w.object("Waves/wave1").activeSelf());
  // Thirty seconds of real time have gone by, yet the game clock stops just past the one second at
  // which the freeze sets in.
  EXPECT_LT(w.runtime->clock().time(), 1.1);
  EXPECT_FALSE(w.object("HUD/PlayingUI").activeInHierarchy()) << "nor the banner";
  w.pressPlay();
  EXPECT_TRUE(w.object("HUD/PlayingUI").activeInHierarchy());
  // The checks at 2.9 and 3.1 enclose the wave's release at about three seconds of game time.
  w.runUntil(2.9);
  EXPECT_FALSE(w.object("Waves/wave1").activeSelf());
  w.runUntil(3.1);
  EXPECT_TRUE(w.object("Waves/wave1").activeSelf());
  EXPECT_EQ(children(w.object("Waves/wave1")), 1u);
  EXPECT_EQ(w.log().countText("why"), 1u);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST(StartUp, ClearingTheFirstLocationsLastWaveOpensTheSecondLocation) {
  test::GameWorld w;
  w.prefs->setFloat("wave", 7);
  w.open("FirstLocation");
  w.pressPlay();
  w.runUntil(3.5);
  ASSERT_TRUE(w.object("Waves/wave7").activeSelf());
  w.prefs->setFloat("ZombieAlive", 0);
  w.frame();
  EXPECT_EQ(w.prefs->getFloat("wave"), 8);
  EXPECT_TRUE(w.object("LoadingCanvas/LoadingPanel").activeSelf());
  w.run(2);
  EXPECT_EQ(w.scene().name(), "SecondLocation");
  // The test left this at 0, so the 4 was written by the new location for its wave 8.
  EXPECT_EQ(w.prefs->getFloat("ZombieAlive"), 4);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST(StartUp, TheCampaignCompletePanelPlaysOnFromTheGraveNightsFirstWave) {
  test::GameWorld w;
  w.prefs->setFloat("wave", 27);
  w.open("GraveNight");
  w.pressPlay();
  w.runUntil(15);
  ASSERT_TRUE(w.object("Waves/wave27").activeSelf());
  w.prefs->setFloat("ZombieAlive", 0);
  w.frame();
  // Clearing wave 27 sets the record back to 24, the first wave of this location, instead of going
  // on to 28.
  EXPECT_EQ(w.prefs->getFloat("wave"), 24);
  ASSERT_TRUE(w.object("CampaignComplete").activeSelf());
  // Nothing loads by itself at the end of the campaign: the loading panel stays off until the
  // button is pressed.
  EXPECT_FALSE(w.object("LoadingCanvas/LoadingPanel").activeSelf());
  ASSERT_TRUE(w.scene().findByName("PlayOnButton")->part<eng::Button>()->press());
  EXPECT_TRUE(w.object("LoadingCanvas/LoadingPanel").activeSelf());
  w.run(2);
  ASSERT_EQ(w.scene().name(), "GraveNight");
  EXPECT_FALSE(w.object("CampaignComplete").activeSelf());
  EXPECT_EQ(w.prefs->getFloat("ZombieAlive"), 14);
  w.pressPlay();
  w.runUntil(14.2);
  EXPECT_TRUE(w.object("Waves/wave24").activeSelf());
  EXPECT_EQ(w.prefs->getFloat("wave"), 24);
  EXPECT_EQ(w.log().errorCount(), 0u);
}

// An edited save past the last wave opens the panel before PLAY, and the start freezes the game a
// second later: PLAY ON lifts the freeze, or its fade would wait for game time for ever.
TEST(StartUp, PlayOnFromAnEditedSavesPanelWorksAfterTheStartHasFrozen) {
  test::GameWorld w;
  w.prefs->setFloat("wave", 28);
  w.open("GraveNight");
  w.run(3);
  ASSERT_TRUE(w.object("CampaignComplete").activeSelf());
  ASSERT_LT(w.runtime->clock().timeScale, 0.001f);  // frozen behind the panel
  ASSERT_TRUE(w.scene().findByName("PlayOnButton")->part<eng::Button>()->press());
  const eng::Scene* before = &w.scene();
  w.run(3);
  ASSERT_NE(&w.scene(), before) << "the grave night opened again";
  EXPECT_EQ(w.scene().name(), "GraveNight");
  EXPECT_FALSE(w.object("CampaignComplete").activeSelf());
  EXPECT_EQ(w.prefs->getFloat("wave"), 24);
  w.pressPlay();
  w.runUntil(14.2);
  EXPECT_TRUE(w.object("Waves/wave24").activeSelf());
  EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
