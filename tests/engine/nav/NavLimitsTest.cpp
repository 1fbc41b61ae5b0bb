// The navigation mesh at its limits: settings and walkable sizes that once crashed Recast or
// took minutes and gigabytes are content errors naming the file; odd but sane ones still load.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "support/ContentErrors.h"
#include "support/TestBehaviours.h"
#include "support/TestWorld.h"

namespace {

// Pastes JSON text together: `navigation` is the inside of the settings object, `ground` one or
// more parts with commas between them, and `more` further fields of the object. `more` stands
// right before "parts", so it must end with a comma when it isn't empty.
std::string scene(const std::string& navigation, const std::string& ground, const std::string& more = "") {
  return R"({"settings":{"navigation":{)" + navigation + R"(}},"objects":[{"name":"ground",)" + more +
         R"("parts":[)" + ground + "]}]}";
}
const std::string kField = R"({"type":"PlaneCollider","size":[20,20],"walkable":true})";

// Two kinds of limit are tried. Sizes fail on the whole grid: 1e5 by 50 is 5,000,000 square
// metres, too many for 4194304 cells even at 1 m a cell, and 1e30 scaled by 1e30 no longer fits a
// float. Settings fail on their own range or in combination: a height of 100 at cells of 0.01 is
// 10000 cells, and a radius of 50 is 5000, both far past 255. The box at x = 1e6 isn't walkable
// but still stretches the grid.
TEST(NavLimits, SettingsAndSizesPastWhatRecastHoldsAreContentErrors) {
  struct Case {
    std::string text;
    // Where in the scene's JSON the error must point: to the single setting at fault, or to the
    // whole navigation block when the colliders are too large.
    const char* path;
    const char* expected;
  } cases[] = {
      {scene("", R"({"type":"PlaneCollider","size":[1e5,50],"walkable":true})"), "/settings/navigation",
       "at most 4194304 cells"},
      {scene("", R"({"type":"PlaneCollider","size":[1e38,1e38],"walkable":true})"), "/settings/navigation",
       "at most 4194304 cells"},
      {scene("", R"({"type":"BoxCollider","size":[3e38,1,3e38],"walkable":true})"), "/settings/navigation", "cells"},
      {scene("", R"({"type":"BoxCollider","size":[1e30,1,1e30],"walkable":true})", R"("scale":1e30,)"),
       "/settings/navigation", "finite"},
      {scene("", kField + R"(,{"type":"BoxCollider","center":[1e6,0,0]})"), "/settings/navigation", "cells"},
      {scene(R"("agentRadius":60)", kField), "/settings/navigation/agentRadius", "0 to 50"},
      {scene(R"("maxSlope":91)", kField), "/settings/navigation/maxSlope", "0 to 90"},
      {scene(R"("cellSize":0)", kField), "/settings/navigation/cellSize", "0.01 to 100"},
      {scene(R"("cellHeight":-1)", kField), "/settings/navigation/cellHeight", "0.01 to 100"},
      {scene(R"("agentHeight":100,"cellHeight":0.01)", kField), "/settings/navigation/cellHeight", "255 cells"},
      {scene(R"("agentRadius":50,"cellSize":0.01)", kField), "/settings/navigation/cellSize", "255 cells"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new world for each case, so that a failed load leaves nothing behind for the next.
    test::TestWorld w;
    test::expectContentError(w, c.text, c.path, c.expected);
  }
}

// None of these may fail to load. When the cells are as large as the 20 m field or larger, the
// scene loads without a mesh; flat ground still makes one at a slope limit of 0.
TEST(NavLimits, CoarseOrTinySettingsStillBuildOrSayWhyNot) {
  struct Case {
    std::string navigation;
    bool mesh;
  } cases[] = {
      {R"("cellSize":100)", false},  // cells larger than the field
      {R"("cellSize":20)", false},
      {R"("cellSize":100,"cellHeight":100,"agentHeight":0.01,"maxClimb":0,"agentRadius":0)", false},
      {R"("maxSlope":0,"maxClimb":0,"agentRadius":0)", true},
      {R"("cellSize":0.5,"cellHeight":0.5)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.navigation);
    test::TestWorld w;
    w.loadText(scene(c.navigation, kField));
    w.frames(2);
    EXPECT_EQ(w.scene().system<eng::NavSystem>()->hasMesh(), c.mesh);
  }
}

TEST(NavLimits, AnAsynchronousLoadOfGroundPastTheGridLogsTheErrorAndTheSceneStays) {
  test::TestWorld w(test::registerTestBehaviours, {}, {CD_TESTS_DIR, CD_TESTS_DIR "/engine/content/broken"});
  // Loaded first so that there is a scene to keep when the second load fails.
  w.runtime->loader().loadNow("EngineSmoke");
  auto load = w.runtime->loader().loadSceneAsync("BrokenNavigation");
  ASSERT_NE(load, nullptr);
  // The limit of six frames turns a load that never ends into a failed check instead of a hang.
  for (int i = 0; i < 6 && !load->isDone(); ++i) w.frame();
  EXPECT_TRUE(load->failed());
  EXPECT_EQ(w.scene().name(), "EngineSmoke");
  EXPECT_TRUE(w.log().hasMessage("error", "BrokenNavigation.json: at /: a navigation grid of at most 4194304 cells"));
  // The same file loaded at once throws to its caller, whereas the asynchronous load reports
  // through failed() and the log.
  EXPECT_THROW(w.runtime->loader().loadNow("BrokenNavigation"), eng::ContentError);
}

}  // namespace
