// The off-screen arrows have work to do: in every location the larger groups put a walker or two
// off to the side, beyond the battle camera's view, and their arrows show at the screen's edge
// until they walk in.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/throwing/EnemyPointer.h"
#include "support/GameWorld.h"

namespace {

class Arrows : public ::testing::TestWithParam<const char*> {};

TEST_P(Arrows, SomeWalkersSetOffBeyondTheViewWithTheirArrowShowing) {
  test::GameWorld w;
  w.open(GetParam());
  w.pressPlay();
  w.runUntil(3);  // the camera has flown in
  w.prefs->setFloat("ZombieAlive", 999);
  for (eng::Placement* group : w.object("Waves").placement().children()) group->object().setActive(true);
  w.frame();
  int shown = 0, walkers = 0;
  w.scene().forEachObject([&](eng::SceneObject& o) {
    if (!o.activeInHierarchy() || !o.behaviour<game::EnemyPointer>()) return;
    ++walkers;
    if (eng::Placement* icon = o.placement().find("Pointer/Arrow/Icon")) shown += icon->object().activeSelf();
  });
  EXPECT_GT(walkers, 0);
  EXPECT_GE(shown, 2) << "walkers out of view, with arrows";
  EXPECT_LT(shown, walkers / 2) << "most walkers set off in view";
}

INSTANTIATE_TEST_SUITE_P(Locations, Arrows,
                         ::testing::Values("FirstLocation", "SecondLocation", "cityDay", "cityNight", "GraveDay",
                                           "GraveNight"));

}  // namespace
