// Field types of what behaviours draw by themselves: a picture (a drawGui icon) and a shader by
// name (a replacement render), read from scene data, dumped and copied.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/render/ShaderField.h"
#include "engine/ui/PictureField.h"
#include "support/TestWorld.h"

namespace {
using namespace eng;

// Reads a picture field and a shader field from scene text and checks what they hold, how they
// dump and which values are refused. The fixture's load() puts a case's fields into a scene of one
// object and returns its Painter; the tests then look at the fields directly or through the
// registry's field entries.
struct Painter final : Behaviour {
  Picture icon{"star", ColorRGBA::white()};
  ShaderName shader;
};

void registerPainter(Registry& r) { r.add<Painter>("Painter").field("icon", &Painter::icon).field("shader", &Painter::shader); }

struct DrawingFields : ::testing::Test {
  test::TestWorld w{registerPainter};
  // The text follows the class name directly, so fields must be empty or start with a comma. The
  // result refers into the scene just loaded, so take a new one after each call.
  Painter& load(const std::string& fields) {
    w.loadText(R"({"objects": [{"name": "P", "behaviours": [{"class": "Painter")" + fields + "}]}]}");
    return *w.object("P").behaviour<Painter>();
  }
};

TEST_F(DrawingFields, APictureIsAShapesNameOrAShapeWithItsColour) {
  struct Case {
    const char* json;
    const char* shape;
    ColorRGBA color;
  };
  // The icon's default is a star, so the empty shapes in the last two rows show that a value
  // replaces the default whole: neither a colour alone nor null keeps the star.
  const Case cases[] = {
      {R"("hand")", "hand", ColorRGBA::white()},
      {R"({"shape": "heart", "color": "#ff0000"})", "heart", {1, 0, 0, 1}},
      {R"({"color": [0, 0, 1]})", "", {0, 0, 1, 1}},
      {"null", "", ColorRGBA::white()},
  };
  for (const Case& c : cases) {
    Painter& p = load(std::string(R"(, "icon": )") + c.json);
    EXPECT_EQ(p.icon.shape, c.shape) << c.json;
    EXPECT_EQ(p.icon.color, c.color) << c.json;
    // Only the shape decides whether a picture counts as set: the blue one without a shape
    // converts to false.
    EXPECT_EQ(static_cast<bool>(p.icon), std::string(c.shape) != "") << c.json;
  }
  // Copies keep it; the dump names shape and colour.
  Painter& p = load(R"(, "icon": {"shape": "hand", "color": "#00ff00"})");
  SceneObject& copy = w.scene().instantiate(p.object());
  EXPECT_EQ(copy.behaviour<Painter>()->icon.shape, "hand");
  const FieldInfo* f = w.registry.find("Painter")->field("icon");
  // The colour went in as a hex string and comes out as four numbers, its alpha filled in as 1.
  EXPECT_EQ(f->dump(p), (json{{"shape", "hand"}, {"color", {0.0, 1.0, 0.0, 1.0}}}));
  EXPECT_EQ(f->typeName, "picture");
}

TEST_F(DrawingFields, APictureWithAnUnknownKeyOrOfAnotherKindIsAContentError) {
  EXPECT_THROW(load(R"(, "icon": {"shape": "hand", "size": 3})"), ContentError);
  EXPECT_THROW(load(R"(, "icon": 4)"), ContentError);
}

TEST_F(DrawingFields, AShaderIsOneOfTheMaterialShadersByName) {
  // Leaving the field out, an empty string and null all mean no shader, and none of them is an
  // error.
  EXPECT_FALSE(load("").shader);
  EXPECT_EQ(load(R"(, "shader": "Silhouette")").shader.name, "Silhouette");
  EXPECT_FALSE(load(R"(, "shader": "")").shader);
  EXPECT_FALSE(load(R"(, "shader": null)").shader);
  try {
    load(R"(, "shader": "Chalk")");
    FAIL() << "an unknown shader loaded";
  } catch (const ContentError& e) {
    // The error for an unknown name has to mention a shader that does exist.
    EXPECT_NE(std::string(e.what()).find("Silhouette"), std::string::npos) << e.what();
  }
  Painter& p = load(R"(, "shader": "EdgeOutline")");
  EXPECT_EQ(w.registry.find("Painter")->field("shader")->dump(p), "EdgeOutline");
}

}  // namespace
