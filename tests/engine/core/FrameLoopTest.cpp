// The frame loop: the order of hooks, begin on first activation, callLater, routines, hook errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "support/TestWorld.h"

namespace {
using eng::Behaviour;
using eng::Ref;
using eng::SceneObject;

// Every hook appends "<name>:<hook>" to one shared journal.
std::vector<std::string>* gJournal = nullptr;

// Tests compare the journal with exact lists, so a new note in a hook changes what most of them
// expect. Only the label tells two recorders apart.
class Recorder : public Behaviour {
 public:
  std::string label = "r";
  void note(const std::string& what) {
    // With no journal set the hooks do nothing, which covers the time before SetUp and after
    // TearDown, when the world still exists.
    if (gJournal) gJournal->push_back(label + ":" + what);
  }
  void created() override { note("created"); }
  void begin() override { note("begin"); }
  void tick() override { note("tick"); }
  void fixedTick() override { note("fixedTick"); }
  void lateTick() override { note("lateTick"); }
  void later() { note("later"); }
  void zero() { note("zero"); }
  // Schedules a call from inside a scheduled call, to show in which frame a delay of zero then
  // falls.
  void chain() {
    note("chain");
    callLater("zero", 0);
  }
  // Three steps with a frame between them. The first runs inside startRoutine, before it returns.
  eng::StepRoutine routine() {
    note("routine1");
    co_await eng::nextFrame();
    note("routine2");
    co_await eng::nextFrame();
    note("routine3");
  }
};

// Its begin adds a Recorder "d" on a new object.
class Spawning : public Recorder {
 public:
  void begin() override {
    Recorder::begin();
    SceneObject& d = scene().createObject("D");
    // Inactive while it is set up, so that created waits for setActive and notes the label "d",
    // not the default "r".
    d.setActive(false);
    d.addBehaviour<Recorder>().label = "d";
    d.setActive(true);
  }
};

class Broken : public Behaviour {
 public:
  Ref<SceneObject> target;
  int ticks = 0;
  std::string lastSeen;
  void tick() override {
    // Counted before the line that can throw, so the number tells how often tick was called, not
    // how often it succeeded.
    ++ticks;
    lastSeen = target->name();  // throws once the target is gone
  }
};

void registerAll(eng::Registry& r) {
  // callLater finds an operation by the name given here, so a method missing from this list cannot
  // be scheduled. The routine is started by a direct call and needs no entry.
  r.add<Recorder>("Recorder")
      .field("label", &Recorder::label)
      .op("later", &Recorder::later)
      .op("zero", &Recorder::zero)
      .op("chain", &Recorder::chain);
  r.add<Spawning>("Spawning").field("label", &Spawning::label);
  r.add<Broken>("Broken").field("target", &Broken::target);
}

class FrameLoop : public ::testing::Test {
 protected:
  // Set before a test loads its scene, because created is already noted during loadText.
  void SetUp() override { gJournal = &journal; }
  void TearDown() override { gJournal = nullptr; }
  std::vector<std::string> journal;
  test::TestWorld world{registerAll};

  Recorder& recorder(const std::string& path) { return *world.object(path).behaviour<Recorder>(); }
  // Hands over the journal and leaves it empty, so each check sees only what happened since the
  // last take.
  std::vector<std::string> take() { return std::exchange(journal, {}); }
};

TEST_F(FrameLoop, HooksRunInTheFrameOrder) {
  world.loadText(R"({"objects":[{"name":"A","behaviours":[{"class":"Recorder","label":"a"}]}]})");
  EXPECT_EQ(take(), (std::vector<std::string>{"a:created"}));  // created when the scene starts
  Recorder& a = recorder("A");
  // 0.02 s of game time per frame: exactly one physics step each.
  world.frame(0.02);
  // The behaviour begins before the physics step, so its first fixedTick finds it ready.
  EXPECT_EQ(take(), (std::vector<std::string>{"a:begin", "a:fixedTick", "a:tick", "a:lateTick"}));
  a.callLater("later", 0);
  a.startRoutine(a.routine());
  EXPECT_EQ(take(), (std::vector<std::string>{"a:routine1"}));  // the first step runs at once
  world.frame(0.02);
  // Scheduled calls run after the ticks, routines after those, and lateTick comes last. The
  // routine goes one step a frame, so routine3 is left for the next one.
  EXPECT_EQ(take(), (std::vector<std::string>{"a:fixedTick", "a:tick", "a:later", "a:routine2", "a:lateTick"}));
  world.frame(0.02);
  EXPECT_EQ(take(), (std::vector<std::string>{"a:fixedTick", "a:tick", "a:routine3", "a:lateTick"}));
}

TEST_F(FrameLoop, BeginWaitsForTheFirstActivation) {
  world.loadText(R"({"objects":[{"name":"P","active":false,"children":[
      {"name":"C","behaviours":[{"class":"Recorder","label":"c"}]}]}]})");
  world.frames(3);
  EXPECT_TRUE(take().empty());  // an inactive parent keeps the child silent
  world.object("P").setActive(true);
  // Activation calls created at once, while begin waits for the next frame.
  EXPECT_EQ(take(), (std::vector<std::string>{"c:created"}));
  world.frame(1.0 / 60);
  auto j = take();
  ASSERT_FALSE(j.empty());
  // Only the first entry is checked: a frame of 1/60 s is shorter than a physics step of 0.02 s,
  // so a fixedTick need not follow.
  EXPECT_EQ(j.front(), "c:begin");
  // Deactivating and activating again does not repeat created or begin.
  world.object("P").setActive(false);
  world.object("P").setActive(true);
  world.frame(1.0 / 60);
  for (auto& e : take()) EXPECT_TRUE(e != "c:created" && e != "c:begin") << e;
}

// Behaviours begin in the order they were added; one that waits (its object is inactive) keeps
// its place, and one added during a begin begins in the next pass, after the physics steps.
TEST_F(FrameLoop, BeginsKeepTheirOrderAndOneAddedDuringABeginWaitsForTheNextPass) {
  world.loadText(R"({"objects":[{"name":"A","behaviours":[{"class":"Spawning","label":"a"}]},
      {"name":"B","active":false,"behaviours":[{"class":"Recorder","label":"b"}]},
      {"name":"C","behaviours":[{"class":"Recorder","label":"c"}]},
      {"name":"E","active":false,"behaviours":[{"class":"Recorder","label":"e"}]}]})");
  take();
  world.frame(0.02);
  // Starting a, which adds d, does not put d into the pass under way: c begins first, and the
  // physics step passes d by. The second pass begins d in time for the ticks of the same frame.
  EXPECT_EQ(take(), (std::vector<std::string>{"a:begin", "d:created", "c:begin", "a:fixedTick", "c:fixedTick",
                                              "d:begin", "a:tick", "c:tick", "d:tick", "a:lateTick", "c:lateTick",
                                              "d:lateTick"}));
  // E is activated before B on purpose. Created follows the order of activation, begin the order
  // of adding.
  world.object("E").setActive(true);
  world.object("B").setActive(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"e:created", "b:created"}));
  world.frame(0.02);
  const auto j = take();
  ASSERT_GE(j.size(), 2u);
  EXPECT_EQ(j[0], "b:begin");  // added before e, so it begins first
  EXPECT_EQ(j[1], "e:begin");
}

TEST_F(FrameLoop, CallLaterRunsByDueTimeThenSchedulingOrder) {
  world.loadText(R"({"objects":[{"name":"A","behaviours":[{"class":"Recorder","label":"a"}]},
                                {"name":"B","behaviours":[{"class":"Recorder","label":"b"}]}]})");
  world.frame();
  take();
  Recorder& a = recorder("A");
  Recorder& b = recorder("B");
  // Both calls are due at the same time, and b's was made first although A comes first in the
  // scene. The order of the scene would give the opposite result.
  b.callLater("later", 0.5f);
  a.callLater("later", 0.5f);
  b.callLater("zero", 0.2f);
  world.run(0.25);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:zero"), 1);
  take();
  // 0.55 s have now passed since the calls were made, beyond their 0.5 s.
  world.run(0.3);
  std::vector<std::string> calls;
  // The search text "later" does not match "lateTick", so only the scheduled calls are collected.
  for (auto& e : take())
    if (e.find("later") != std::string::npos) calls.push_back(e);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:later", "a:later"}));
}

TEST_F(FrameLoop, ZeroDelayFromAScheduledCallRunsNextFrame) {
  world.loadText(R"({"objects":[{"name":"A","behaviours":[{"class":"Recorder","label":"a"}]}]})");
  world.frame();
  Recorder& a = recorder("A");
  a.callLater("chain", 0);
  take();
  world.frame();
  auto first = take();
  EXPECT_NE(std::find(first.begin(), first.end(), "a:chain"), first.end());
  // If a call made with zero delay ran in the same pass, an operation that schedules itself again
  // would never let the frame end.
  EXPECT_EQ(std::find(first.begin(), first.end(), "a:zero"), first.end());
  world.frame();
  auto second = take();
  EXPECT_NE(std::find(second.begin(), second.end(), "a:zero"), second.end());
}

TEST_F(FrameLoop, CallLaterFaults) {
  world.loadText(R"({"objects":[{"name":"A","behaviours":[{"class":"Recorder","label":"a"}]},
                                {"name":"Off","active":false,"behaviours":[{"class":"Recorder","label":"off"}]}]})");
  world.frame();
  take();
  Recorder& a = recorder("A");
  a.callLater("noSuchOperation", 0);
  // Checked before another frame runs: an unknown name is reported when the call is made, not when
  // it is due.
  EXPECT_TRUE(world.log().hasMessage("error", "noSuchOperation"));

  // Pending calls of a destroyed behaviour are dropped; deactivation does not cancel them.
  a.callLater("later", 0.1f);
  recorder("Off").callLater("later", 0.1f);
  world.scene().destroy(world.object("A"));
  world.run(0.5);
  auto j = take();
  EXPECT_EQ(std::count(j.begin(), j.end(), "a:later"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "off:later"), 1);
}

TEST_F(FrameLoop, ATinyTimeScaleStopsCallLaterAndPhysics) {
  world.loadText(R"({"objects":[{"name":"A","behaviours":[{"class":"Recorder","label":"a"}]}]})");
  world.frame();
  Recorder& a = recorder("A");
  a.callLater("later", 1.0f);
  world.runtime->clock().timeScale = 1e-6f;
  take();
  // 60 microseconds are far below both the 1 s delay and the 0.02 s of a physics step, so neither
  // may come due. Ticks follow frames instead: 60 s at 60 frames a second make 3600.
  world.run(60);  // a minute of real time is 60 microseconds of game time
  auto j = take();
  EXPECT_EQ(std::count(j.begin(), j.end(), "a:later"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "a:fixedTick"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "a:tick"), 3600);
  world.runtime->clock().timeScale = 1;
  // Nearly the whole second is still to wait, and 1.1 s covers it. The pending call was slowed
  // down, not dropped.
  world.run(1.1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:later"), 1);
}

TEST(GameClock, PhysicsStepsFollowTheTimeScale) {
  struct Case {
    float scale;
    double realDt;
    int frames;
    int steps;
  } cases[] = {
      {1.0f, 1.0 / 60, 60, 50},  // 50 steps a second of game time
      {0.5f, 1.0 / 60, 60, 25},
      {2.0f, 1.0 / 60, 60, 100},
      {1e-7f, 1.0 / 60, 600, 0},
      {1.0f, 2.0, 1, 16},  // a long frame is clamped to 1/3 s
  };
  for (const Case& c : cases) {
    // A new clock for each case, since game time left over from one frame counts towards the next.
    // At 1/60 s a frame is shorter than a step of 0.02 s, and 50 steps in 60 frames come about
    // only through that carrying over. The clamped case gives 1/3 / 0.02 = 16.7, so 16 whole
    // steps.
    eng::GameClock clock;
    clock.timeScale = c.scale;
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) steps += clock.beginFrame(c.realDt);
    EXPECT_EQ(steps, c.steps) << "scale " << c.scale;
  }
}

TEST_F(FrameLoop, RoutinesEndWithTheirObject) {
  world.loadText(R"({"objects":[{"name":"A","behaviours":[{"class":"Recorder","label":"a"}]},
                                {"name":"B","behaviours":[{"class":"Recorder","label":"b"}]}]})");
  world.frame();
  recorder("A").startRoutine(recorder("A").routine());
  recorder("B").startRoutine(recorder("B").routine());
  world.object("A").setActive(false);
  world.object("A").setActive(true);  // a deactivated routine stays ended
  world.scene().destroy(world.object("B"));
  world.frame();  // B goes at the end of this frame
  // Drops what the last frame noted, since B still existed in it. A routine that had gone on would
  // have reached routine2 there and would show its routine3 in the frames below.
  take();
  world.frames(3);
  for (auto& e : take()) EXPECT_EQ(e.find("routine"), std::string::npos) << e;
}

TEST_F(FrameLoop, AMissingReferenceIsLoggedOnceAndTheFrameGoesOn) {
  world.loadText(R"({"objects":[{"name":"T"},
      {"name":"Faulty","behaviours":[{"class":"Broken","target":"T"}]},
      {"name":"After","behaviours":[{"class":"Recorder","label":"after"}]}]})");
  world.frame();
  world.scene().destroy(world.object("T"));
  world.frame();
  take();
  world.frames(10);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "after:tick"), 10);
  // The tick throws in each of the ten frames, yet the same error is logged once. The recorder
  // listed after the faulty object still gets its ten ticks, so the exception ends only the hook
  // that threw it.
  EXPECT_EQ(world.log().errorCount(), 1u);
  EXPECT_TRUE(world.log().hasMessage("error", "\"target\""));
  EXPECT_TRUE(world.log().hasMessage("error", "Broken"));
  EXPECT_TRUE(world.log().hasMessage("error", "tick"));
  EXPECT_TRUE(world.log().hasMessage("error", "Faulty"));
  // One tick in the first frame, one in the frame of the destroy and ten after it: a behaviour
  // that throws is still called.
  EXPECT_EQ(world.object("Faulty").behaviour<Broken>()->ticks, 12);
}

}  // namespace
