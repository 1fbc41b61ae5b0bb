// A steady battle frame makes no heap allocation. The first location's last wave walks past the
// things the supply made and strikes the castle; once the supply is gone, every frame in which
// nothing comes or goes (a new thing is a new object, made on the heap) and nothing is written to
// the log (an entry is a line kept in memory) allocates nothing. Counted, not timed.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/defence/BattleNames.h"
#include "support/CountingAllocator.h"
#include "support/GameWorld.h"

namespace {

TEST(SteadyFrame, ABattleFrameInWhichNothingComesOrGoesAllocatesNothing) {
  test::GameWorld w;
  w.prefs->setFloat("wave", 7);
  eng::Scene& s = w.open("FirstLocation");
  w.pressPlay();
  w.runUntil(3.5);
  ASSERT_TRUE(w.object("Waves/wave7").activeSelf());
  w.run(9);  // the walkers set off; the supply makes a few things
  s.destroy(w.object("Supply"));
  w.run(3);  // the last thing lands
  const float castleAt = w.object(std::string(game::names::castle)).placement().position().y;

  int steady = 0, allocating = 0;
  for (int frame = 0; frame < 1200; ++frame) {
    const std::size_t objects = s.objectCount();
    const std::uint64_t logged = w.log().written();
    const std::uint64_t before = test::allocationsOfThisThread();
    w.frame();
    const std::uint64_t made = test::allocationsOfThisThread() - before;
    if (s.objectCount() != objects || w.log().written() != logged) continue;
    ++steady;
    if (made) {
      ++allocating;
      ADD_FAILURE() << "frame " << frame << " made " << made << " allocations";
    }
  }
  EXPECT_GT(steady, 1100);
  EXPECT_EQ(allocating, 0);
  EXPECT_LT(w.object(std::string(game::names::castle)).placement().position().y, castleAt)
      << "the walkers reached the castle and struck it";
  EXPECT_EQ(w.log().errorCount(), 0u);
}

}  // namespace
