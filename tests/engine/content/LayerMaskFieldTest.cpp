// A behaviour's layer mask in scene data: layer names (the built-in ones and the project's) or
// numbers, every layer but a list of them, or the bits as one number; anything else is a content error at its place.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/LayerMaskField.h"
#include "engine/core/SceneObject.h"
#include "support/TestWorld.h"

namespace {
using namespace eng;

struct Prober final : Behaviour {
  LayerMask ground;
};

void registerProber(Registry& r) { r.add<Prober>("Prober").field("ground", &Prober::ground); }

struct LayerMasks : ::testing::Test {
  test::TestWorld w{registerProber};
  LayerMask load(const std::string& value) {
    w.loadText(R"({"objects": [{"name": "P", "behaviours": [{"class": "Prober", "ground": )" + value + "}]}]}");
    return w.object("P").behaviour<Prober>()->ground;
  }
};

TEST_F(LayerMasks, ReadLayerNamesNumbersOrBits) {
  EXPECT_EQ(load(R"(["Default", "Water"])").bits, (1u << 0) | (1u << 4));
  EXPECT_EQ(load(R"(["Ignore Raycast", 9])").bits, (1u << 2) | (1u << 9));
  EXPECT_EQ(load("6").bits, 6u);
  EXPECT_EQ(load("[]").bits, 0u);
  EXPECT_EQ(load(R"({"allBut": ["Water", 9]})").bits, ~((1u << 4) | (1u << 9))) << "every layer but these";
  EXPECT_EQ(load(R"({"allBut": []})").bits, 0xffffffffu);
  const LayerMask m = load(R"(["UI"])");
  EXPECT_TRUE(m.contains(5));
  EXPECT_FALSE(m.contains(0));
  EXPECT_FALSE(m.contains(40));
}

TEST_F(LayerMasks, RejectUnknownLayersWithTheirPlace) {
  for (const char* bad : {R"(["Nowhere"])", "[32]", R"("Default")", "1.5", R"({"allBut": ["Nowhere"]})",
                          R"({"allBut": "Water"})", R"({"but": ["Water"]})", R"({"allBut": [], "also": 1})"}) {
    try {
      load(bad);
      ADD_FAILURE() << bad << " was taken";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("ground"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
