// The window's frame record: the steady figures leave out each scene's first second and the
// frames of loads, a new scene starts its clock, and the page reads each frame once.
#include "app/FrameWork.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// One frame to record: `start` is in seconds on a clock both scenes share, `ms` is the work it
// took.
struct Frame {
  int scene;  // 0 or 1: two scenes
  double start;
  float ms;
  bool loading;
};

// Feeds the frames in order to a fresh record. Scenes are told apart by address alone, as both
// ints hold 0; each frame ends a sixtieth of a second after its start, whatever its `ms`.
app::FrameWork record(const std::vector<Frame>& frames) {
  app::FrameWork w;
  const int scenes[2] = {0, 0};
  const char* names[2] = {"Loading", "GraveNight"};
  for (const Frame& f : frames) {
    w.beginFrame(&scenes[f.scene], names[f.scene], f.start);
    w.endFrame(f.ms / 1000, f.start + 1.0 / 60, f.loading);
  }
  return w;
}

TEST(FrameWork, SteadyFiguresLeaveOutEachScenesFirstSecondAndLoads) {
  struct Case {
    const char* what;
    std::vector<Frame> frames;
    double worst, steadyWorst, first;
    std::size_t steady;
  };
  // In the second case scene 1 starts at 2.0, so its frame at 2.5 is left out and the one at 3.1
  // counts; with scene 0's at 1.5 that makes two steady frames, the worst 9. `first` stays 5, the
  // very first frame's, not the new scene's 70.
  const Case cases[] = {
      {"a slow first frame", {{0, 0, 60, false}, {0, 0.5, 10, false}, {0, 1.2, 12, false}}, 60, 12, 60, 1},
      {"a slow first frame of the second scene",
       {{0, 0, 5, false}, {0, 1.5, 6, false}, {1, 2.0, 70, false}, {1, 2.5, 8, false}, {1, 3.1, 9, false}},
       70, 9, 5, 2},
      {"a slow frame behind a loading screen", {{0, 0, 5, false}, {0, 1.5, 80, true}, {0, 2.0, 7, false}}, 80, 7, 5, 1},
      {"a hitch in play counts", {{0, 0, 5, false}, {0, 1.5, 45, false}, {0, 2.0, 7, false}}, 45, 45, 5, 2},
  };
  for (const Case& c : cases) {
    const auto s = record(c.frames).summary();
    EXPECT_DOUBLE_EQ(s.worstMs, c.worst) << c.what;
    EXPECT_DOUBLE_EQ(s.steadyWorstMs, c.steadyWorst) << c.what;
    EXPECT_DOUBLE_EQ(s.firstMs, c.first) << c.what;
    EXPECT_EQ(s.steadyFrames, c.steady) << c.what;
    EXPECT_EQ(s.frames, c.frames.size()) << c.what;
  }
}

TEST(FrameWork, TheSameSceneNameAgainIsANewSceneWhenItIsAnotherScene) {
  app::FrameWork w;
  // Equal values on purpose: only the addresses differ.
  const int first = 0, again = 0;
  w.beginFrame(&first, "GraveNight", 0);
  w.endFrame(0.01f, 0.1, false);
  w.beginFrame(&first, "GraveNight", 5);
  w.endFrame(0.01f, 5.1, false);
  w.beginFrame(&again, "GraveNight", 6);  // the location loaded anew
  w.endFrame(0.01f, 6.1, false);
  ASSERT_EQ(w.frames().size(), 3u);
  EXPECT_FLOAT_EQ(w.frames()[1].sceneSeconds, 5);
  EXPECT_FLOAT_EQ(w.frames()[2].sceneSeconds, 0);
  // The name is kept once, though two scenes bore it.
  EXPECT_EQ(w.sceneNames().size(), 1u);
}

TEST(FrameWork, ThePageReadsEachFrameOnce) {
  app::FrameWork w = record({{0, 0, 5, false}, {1, 1, 6, true}});
  auto j = nlohmann::json::parse(w.takeJson());
  EXPECT_EQ(j["scenes"], nlohmann::json({"Loading", "GraveNight"}));
  ASSERT_EQ(j["frames"].size(), 2u);
  // The second scene's frame: scene index 1, 0 seconds into its scene, ended at 1 + 1/60 rounded
  // to 1.017, 6 ms of work, and 1 for loading.
  EXPECT_EQ(j["frames"][1], nlohmann::json({1, 0.0, 1.017, 6.0, 1}));
  EXPECT_TRUE(nlohmann::json::parse(w.takeJson())["frames"].empty());
  // The record's own address serves as one more distinct scene.
  w.beginFrame(&w, "GraveNight", 2);
  w.endFrame(0.004f, 2.02, false);
  auto next = nlohmann::json::parse(w.takeJson());
  ASSERT_EQ(next["frames"].size(), 1u);
  EXPECT_EQ(next["frames"][0][3], 4.0);
}

}  // namespace
