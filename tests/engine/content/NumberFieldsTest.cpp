// Colours and vectors in scene data: "#rrggbb" and "#rrggbbaa" in either case, or lists of
// numbers; a wrong element is a content error at its own place in the list.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "support/ContentErrors.h"
#include "support/TestWorld.h"

namespace {
using namespace eng;

// Puts one colour or vector into a scene of one object, loads it in a fresh world and compares
// either the resulting field or the error. Both tests build their text with scene(); good values
// are read back from Painter, bad ones go to expectContentError with a pointer and a phrase.
struct Painter final : Behaviour {
  ColorRGBA tint;
  Vec3 offset;
};

void registerPainter(Registry& r) { r.add<Painter>("Painter").field("tint", &Painter::tint).field("offset", &Painter::offset); }

// Inserts value as raw JSON, so a string must bring its own quotes, as the hex colours do.
std::string scene(const std::string& field, const std::string& value) {
  return R"({"objects": [{"name": "P", "behaviours": [{"class": "Painter", ")" + field + R"(": )" + value + "}]}]}";
}

TEST(NumberFields, ColoursReadFromHexInEitherCaseOrFromNumbers) {
  struct Case {
    const char* value;
    // Each pair of hex digits is divided by 255: d3 is 13 * 16 + 3 = 211, and an alpha of 80 is
    // 128. Without an alpha the colour is opaque, 1.
    ColorRGBA expected;
  } cases[] = {
      {R"("#ff0000")", {1, 0, 0, 1}},
      {R"("#FFD36A")", {255 / 255.0f, 211 / 255.0f, 106 / 255.0f, 1}},
      {R"("#ffd36a")", {255 / 255.0f, 211 / 255.0f, 106 / 255.0f, 1}},
      {R"("#0a0B0c80")", {10 / 255.0f, 11 / 255.0f, 12 / 255.0f, 128 / 255.0f}},
      {"[0.5, 0.25, 0]", {0.5f, 0.25f, 0, 1}},
      {"[0, 0, 0, 0.5]", {0, 0, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    test::TestWorld w(registerPainter);
    w.loadText(scene("tint", c.value));
    EXPECT_EQ(w.object("P").behaviour<Painter>()->tint, c.expected);
  }
}

TEST(NumberFields, AWrongElementIsAnErrorAtItsPlace) {
  struct Case {
    const char* field;
    const char* value;
    // Goes down to the element when a single number is wrong, as in tint/3 for the alpha of 1e39,
    // but stops at the field when the value as a whole is, as with a bad hex digit or a list of
    // two.
    const char* path;
    const char* expected;
  } cases[] = {
      {"tint", R"([1, "x", 0])", "/objects/0/behaviours/0/tint/1", "a number"},
      {"tint", "[1, 0, 0, 1e39]", "/objects/0/behaviours/0/tint/3", "-3.4e38 to 3.4e38"},
      {"tint", R"("#12345g")", "/objects/0/behaviours/0/tint", "a colour"},
      {"offset", "[0, 0, null]", "/objects/0/behaviours/0/offset/2", "a number"},
      {"offset", "[0, 0]", "/objects/0/behaviours/0/offset", "[x, y, z]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    test::TestWorld w(registerPainter);
    test::expectContentError(w, scene(c.field, c.value), c.path, c.expected);
  }
}

}  // namespace
