// The throwable supply: one copy every `timeBetween` seconds at the spawner's place, the 32
// templates drawn evenly, each index copying the template of its own field.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameClock.h"
#include "game/throwing/Spawner.h"
#include "support/Census.h"
#include "support/GameWorld.h"

namespace {
using nlohmann::json;

// A spawner at (2, 3, -1) whose field hangerN holds the template "tN".
std::string supplyScene(float timeBetween) {
  json objects = json::array();
  json fields = {{"class", "spawner"}, {"timeBetween", timeBetween}};
  for (int i = 0; i < 32; ++i) {
    const std::string n = std::to_string(i);
    objects.push_back({{"name", "t" + n}, {"active", false}});
    fields["hanger" + n] = "t" + n;
  }
  objects.push_back({{"name", "Supply"}, {"position", {2, 3, -1}}, {"behaviours", json::array({fields})}});
  return json{{"objects", objects}}.dump();
}

std::size_t copies(const eng::Scene& s) {
  std::size_t n = 0;
  s.forEachObject([&](eng::SceneObject& o) { n += o.name().ends_with("(Clone)"); });
  return n;
}

TEST(Spawner, MakesOneCopyEveryTimeBetweenSecondsAtItsOwnPlace) {
  test::GameWorld w;
  w.loadText(supplyScene(3));
  for (auto [at, expected] : std::array<std::pair<double, std::size_t>, 6>{
           {{2.95, 0}, {3.05, 1}, {5.95, 1}, {6.05, 2}, {8.95, 2}, {9.05, 3}}}) {
    w.runUntil(at, 0.01);
    EXPECT_EQ(copies(w.scene()), expected) << "at " << at;
  }
  w.scene().forEachObject([](eng::SceneObject& o) {
    if (!o.name().ends_with("(Clone)")) return;
    EXPECT_EQ(o.placement().position(), (eng::Vec3{2, 3, -1}));
    EXPECT_EQ(o.placement().rotation(), eng::Quat::identity());
  });
  EXPECT_EQ(w.log().errorCount(), 0u);
}

TEST(Spawner, APausedGameMakesNothing) {
  test::GameWorld w;
  w.loadText(supplyScene(3));
  w.runUntil(3.05, 0.01);
  w.runtime->clock().timeScale = 0.0000001f;
  w.run(120);
  EXPECT_EQ(copies(w.scene()), 1u);
}

TEST(Spawner, DrawsEachOfItsThirtyTwoTemplatesAboutEquallyOften) {
  test::GameWorld w;
  w.loadText(supplyScene(1000));
  auto& supply = *w.object("Supply").behaviour<game::Spawner>();
  constexpr int kDraws = 32 * 300;
  std::array<int, 32> drawn{};
  for (int i = 0; i < kDraws; ++i) {
    const std::size_t before = copies(w.scene());
    supply.spawnObj();
    ASSERT_GE(supply.hanger, 0);
    ASSERT_LT(supply.hanger, 32);
    ++drawn[static_cast<std::size_t>(supply.hanger)];
    if (i < 64) {  // the index names the field copied: hanger5 holds t5
      ASSERT_EQ(copies(w.scene()), before + 1);
      std::string copy = "t";
      copy += std::to_string(supply.hanger);
      copy += "(Clone)";
      EXPECT_EQ(test::countNamed(w.scene(), copy),
                static_cast<std::size_t>(drawn[static_cast<std::size_t>(supply.hanger)]));
    }
  }
  // Chi-squared with 31 degrees of freedom: above 61 happens by chance once in a thousand runs.
  double chi2 = 0;
  const double expected = kDraws / 32.0;
  for (int n : drawn) {
    EXPECT_GT(n, 0);
    chi2 += (n - expected) * (n - expected) / expected;
  }
  EXPECT_LT(chi2, 61.0);
}

}  // namespace
