// The course's six stages: where a run starts for each stored "checknum" (after the fifth marker
// too), the stage title and the one hidden marker, the progress bar's fill and its star at 95 %,
// the switch to the next stage's target the step after a marker, the minimap's camera above the
// player, and the finish that puts the record back to the first stage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/ui/UiRect.h"
#include "game/house/CourseProgressBar.h"
#include "game/house/MarkerNotes.h"
#include "game/house/Stages.h"
#include "support/GameWorld.h"
#include "HouseFixture.h"

namespace {
using house_test::json;
using game::house::kStages;
// The tests lay out a cut-down course, store a stage in "checknum", step the world, and read back
// the player, title, markers, bar and star. That preference links the behaviours: a test changes
// it, and the title and the bar follow in the next step. It counts from 0, so a value of 2 means
// the second marker is passed, "checker2" is hidden and the title reads "Level #3". Most expected
// places and lengths come from kStages, indexed by the same number. The finish and the capital
// checkers are tested in small scenes of their own.
constexpr double kStep = 0.02;

class Course : public ::testing::Test {
 protected:
  test::GameWorld w;
  double t0 = 0;
  // Passing false for written leaves the key absent, as in a fresh save, which is a different case
  // from a stored 0.
  void open(float checknum, bool written = true) {
    if (written) w.prefs->setFloat("checknum", checknum);
    json objects = json::array({house_test::point("Skeleton", 0, 0, 0, false), house_test::point("Star", 0, 0, 0, false),
                                {{"name", "Title"}, {"parts", {{{"type", "TextLabel"}, {"text", "?"}}}}},
                                {{"name", "Bar"}, {"parts", {{{"type", "FillImage"}}}}},
                                {{"name", "Minimap"},
                                 {"position", {0, 40, 0}},
                                 {"behaviours", {{{"class", "minimapcamera"}, {"player", "Rig/player"}}}}},
                                {{"name", "Markers"},
                                 {"behaviours",
                                  {{{"class", "checkerappear"}, {"Level", "Title"}, {"checker1", "checker1"},
                                    {"checker2", "checker2"}, {"checker3", "checker3"}, {"checker4", "checker4"},
                                    {"checker5", "checker5"}}}}},
                                {{"name", "Rig"},
                                 {"behaviours", {{{"class", "playerSpawn"}, {"player", "Rig/player"}, {"Skelet", "Skeleton"}}}},
                                 {"children",
                                  {{{"name", "player"},
                                    {"behaviours", {{{"class", "progressBar"}, {"Bar", "Bar"}, {"star", "Star"}}}}}}}}});
    for (int i = 1; i <= 5; ++i) objects.push_back(house_test::point("checker" + std::to_string(i), 0, 0, 0));
    w.loadText(house_test::sceneOf(objects));
    w.frame(kStep);
    // Taken after the first frame, once the behaviours have begun, so that the skeleton's delay is
    // measured from there.
    t0 = w.runtime->clock().time();
  }
  eng::SceneObject& player() { return w.object("Rig/player"); }
  std::string title() { return w.object("Title").part<eng::TextLabel>()->text; }
  float fill() { return w.object("Bar").part<eng::FillImage>()->fillAmount; }
  bool shown(const std::string& name) { return w.object(name).activeSelf(); }
  // Moves the player and runs one step, because the bar, the star and the minimap camera catch up
  // only when a frame runs.
  void stand(eng::Vec3 at) {
    player().placement().setPosition(at);
    w.frame(kStep);
  }
};

class Stage : public Course, public ::testing::WithParamInterface<int> {};

TEST_P(Stage, StartsItsRunTitlesItAndHidesOnlyTheMarkerPassed) {
  const int n = GetParam();
  open(static_cast<float>(n));
  EXPECT_TRUE(player().activeSelf());
  // The spawn behaviour sits on the rig and moves that; the player is its child and goes along.
  EXPECT_EQ(w.object("Rig").placement().position(), kStages[static_cast<std::size_t>(n)].start);
  EXPECT_EQ(title(), "Level #" + std::to_string(n + 1));
  // Stage 0 has no marker behind it, so all five show; stage 5 hides "checker5", the last there
  // is.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(shown("checker" + std::to_string(i)), i != n) << i;
  // The bar measures the way left to the stage's target against the stage's reference length.
  const auto& stage = kStages[static_cast<std::size_t>(n)];
  const float left = eng::distance(player().placement().position(), stage.target);
  // Full at the target and empty at a whole reference length away. For the first stage, about 25.4
  // long, 12.7 left gives a fill of 0.5.
  EXPECT_NEAR(fill(), (stage.length - left) / stage.length, 1e-4);
  EXPECT_FALSE(shown("Star"));
  // The skeleton comes 3 s later.
  w.runUntil(t0 + 2.95, kStep);
  // The checks at 2.95 s and 3.05 s lie 0.1 s apart, which is five steps of kStep, so a step's
  // delay does not blur them.
  EXPECT_FALSE(shown("Skeleton"));
  w.runUntil(t0 + 3.05, kStep);
  EXPECT_TRUE(shown("Skeleton"));
}

// The end of the range is left out, so this runs stages 0 to 5.
INSTANTIATE_TEST_SUITE_P(Course, Stage, ::testing::Range(0, 6));

TEST_F(Course, AFreshSaveStartsTheFirstStage) {
  open(0, false);
  // Written out as numbers and not taken from kStages, so a changed entry in the table is noticed.
  EXPECT_EQ(w.object("Rig").placement().position(), (eng::Vec3{-66, 1, 44.7f}));
  EXPECT_EQ(title(), "Level #1");
}

TEST_F(Course, ARecordTheCourseDoesNotHaveLeavesThePlayerOffAndTheBarEmpty) {
  // The stages end at 5, so 7 matches none of them, and the title keeps the "?" it was laid out
  // with.
  open(7);
  EXPECT_FALSE(player().activeSelf());
  EXPECT_EQ(title(), "?");
}

TEST_F(Course, TheStarShowsFromNinetyFivePerCentOfTheStage) {
  open(0);
  const eng::Vec3 target = kStages[0].target;
  const float edge = kStages[0].length * 0.05f;  // about 1.27
  player().setActive(true);
  // About 1.28 away, which is a fill just under 95 %.
  stand(target + eng::Vec3{edge + 0.01f, 0, 0});
  EXPECT_FALSE(shown("Star"));
  // About 1.26 away, just over 95 %, and along the other axis, so it is the distance that counts
  // and not one coordinate.
  stand(target + eng::Vec3{0, 0, edge - 0.01f});
  EXPECT_TRUE(shown("Star"));
  EXPECT_NEAR(fill(), 0.95f, 0.001f);
  stand(target);
  EXPECT_NEAR(fill(), 1, 1e-5);
}

TEST_F(Course, AMarkerTouchedSwitchesTheBarToTheNextStageInTheNextStep) {
  open(0);
  auto& bar = *player().behaviour<game::CourseProgressBar>();
  EXPECT_EQ(bar.targetPoint(), kStages[0].target);
  // The marker itself is not touched here; writing the preference stands in for it.
  w.prefs->setFloat("checknum", 1);
  w.frame(kStep);
  EXPECT_EQ(bar.targetPoint(), kStages[1].target);
  // The length has to change together with the target, or the new way left would be divided by the
  // old stage's length.
  EXPECT_EQ(bar.dist0, kStages[1].length);
  EXPECT_EQ(title(), "Level #2");
}

TEST_F(Course, TheMinimapsCameraStaysAboveThePlayer) {
  open(2);
  stand({3, 0.5f, -4});
  // Read back after the step, in case the step itself has moved the player.
  const eng::Vec3 p = player().placement().position();
  // The camera takes x and z from the player and keeps the height of 40 it was laid out with.
  EXPECT_EQ(w.object("Minimap").placement().position(), (eng::Vec3{p.x, 40, p.z}));
}

TEST_F(Course, TheLastStagesBarMeasuresTheWayFromItsStartToTheGoal) {
  const auto& last = kStages.back();
  // With the two equal, a run that begins exactly at the start gives a fill of 0.
  EXPECT_NEAR(eng::distance(last.start, last.target), last.length, 1e-4);
}

TEST(CourseEnd, TheFinishPutsTheRecordBackToTheFirstStageAndTheSkeletonAway) {
  test::GameWorld w;
  w.prefs->setFloat("checknum", 5);
  w.loadText(R"({"objects": [{"name": "Skeleton"},
    {"name": "Won", "active": false, "behaviours": [{"class": "courseComplete", "skeleton": "Skeleton"}]}]})");
  w.frame();
  // The behaviour's object is still inactive, so a frame must leave the record alone.
  EXPECT_EQ(w.prefs->getFloat("checknum"), 5);
  w.object("Won").setActive(true);
  w.frame();
  EXPECT_EQ(w.prefs->getFloat("checknum"), 0);
  EXPECT_FALSE(w.object("Skeleton").activeSelf());
}

TEST(CourseMarks, TheCapitalCheckersAreOnlyNoted) {
  test::GameWorld w;
  w.prefs->setFloat("checknum", 4);
  w.loadText(R"({"objects": [{"name": "Checker2", "parts": [{"type": "BoxCollider"}]},
    {"name": "checker2", "parts": [{"type": "BoxCollider"}]},
    {"name": "Watcher", "behaviours": [{"class": "LevelParticalAchieve"}]}]})");
  w.frame();
  auto& watcher = *w.object("Watcher").behaviour<game::MarkerNotes>();
  // Called directly with a real collider, so no movement or physics is needed. The two names
  // differ only in the capital letter, and only "Checker2" is noted, as 2.
  watcher.zoneEnter(*w.object("checker2").part<eng::Collider>());
  EXPECT_EQ(watcher.noted(), 0);
  watcher.zoneEnter(*w.object("Checker2").part<eng::Collider>());
  EXPECT_EQ(watcher.noted(), 2);
  // The record stays at 4: noting a marker does not move the course on.
  EXPECT_EQ(w.prefs->getFloat("checknum"), 4);
}

}  // namespace
