// The town of the two city locations: by night the same street as by day, its houses' windows
// and its street lamps lit (drawn with "Materials/Glow", shining whatever the light), the cars'
// windows dark; by day nothing of the town glows.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderParts.h"
#include "engine/render/RenderSystem.h"
#include "support/GameWorld.h"

namespace {

struct Town {
  int windows = 0, windowsLit = 0, lamps = 0, lampsLit = 0, otherLit = 0;
  eng::ColorRGBA carGlass;
};

Town lookAt(test::GameWorld& w, const char* scene) {
  w.open(scene);
  const auto glow = w.scene().system<eng::RenderSystem>()->material("Materials/Glow");
  Town t;
  w.scene().forEachObject([&](eng::SceneObject& o) {
    auto* r = o.part<eng::MeshRenderer>();
    const std::string path = o.path();
    if (!r || path.rfind("Scenery/", 0) != 0) return;
    const bool lit = !r->materials.empty() && r->materials.front() == glow;
    if (path.rfind("Scenery/Blocks/", 0) == 0 && o.name().find("Windows") != std::string::npos) {
      ++t.windows;
      t.windowsLit += lit;
    } else if (path.rfind("Scenery/Lamps/", 0) == 0 && o.name() == "Light") {
      ++t.lamps;
      t.lampsLit += lit;
    } else {
      t.otherLit += lit;
      if (path == "Scenery/Cars/Car0/Glass") t.carGlass = r->color;
    }
  });
  return t;
}

TEST(CityScenery, ByNightTheWindowsAndLampsOfTheSameTownAreLit) {
  test::GameWorld day, night;
  const Town d = lookAt(day, "cityDay"), n = lookAt(night, "cityNight");
  EXPECT_GT(d.windows, 100);
  EXPECT_EQ(n.windows, d.windows);
  EXPECT_EQ(n.lamps, 12);
  EXPECT_EQ(d.lamps, 12);
  EXPECT_EQ(d.windowsLit + d.lampsLit + d.otherLit, 0);
  EXPECT_EQ(n.windowsLit, n.windows);
  EXPECT_EQ(n.lampsLit, n.lamps);
  EXPECT_EQ(n.otherLit, 0);
  const auto brightness = [](eng::ColorRGBA c) { return c.r + c.g + c.b; };
  EXPECT_LT(brightness(n.carGlass), brightness(d.carGlass) / 2);
}

}  // namespace
