// Content at its limits: numbers past what a float or an int holds, nesting past any scene's,
// prefabs that fan out, settings and animation paths; each refused with the file and the place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include "engine/content/Catalogue.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "support/ContentErrors.h"
#include "support/TestBehaviours.h"
#include "support/TestWorld.h"

namespace {
namespace fs = std::filesystem;

// Feeds the loader content at or just past a limit and checks that it either loads or is refused
// with a ContentError giving the file, the JSON pointer and a phrase saying what was expected.
// Short cases go in as scene text to a TestWorld whose registry knows Numbers, with one field each
// of float, int and bool. Cases that need prefabs, scenes or a project file on disk first write
// them into a TempContent, then hand its root to the world or the catalogue. A scene that fails
// during play is checked by the notice and the log instead, since the running scene must survive
// it.
class Numbers : public eng::Behaviour {
 public:
  float speed = 1;
  int count = 0;
  bool on = false;
};

void registerAll(eng::Registry& r) {
  test::registerTestBehaviours(r);
  r.add<Numbers>("Numbers").field("speed", &Numbers::speed).field("count", &Numbers::count).field("on", &Numbers::on);
}

// Brackets open and close in equal number, so nested(3) is [[[]]]: valid JSON in which only the
// depth can be refused.
std::string nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

// The value is pasted in raw, so 4294967297 reaches the parser as a number with all its digits; a
// string value would have to bring its own quotes.
std::string behaviour(const std::string& field, const std::string& value) {
  return R"({"objects":[{"name":"A","behaviours":[{"class":"Numbers",")" + field + "\":" + value + "}]}]}";
}

// The numbers are picked to tell the checks apart. 1e400 is past even a double, so the text itself
// is refused and the pointer is empty; 1e39 fits a double but not a float, so the error names the
// field. 4294967297 is 2^32 + 1, which cut to 32 bits would pass as a plausible 1. The colours
// "#-1-1-1" and "# 1 2 3" have the seven characters of #rrggbb, but signs and spaces where hex
// digits belong.
TEST(ContentLimits, ValuesPastTheirTypeAreContentErrorsWithTheFileAndThePlace) {
  struct Case {
    std::string text;
    // The JSON pointer the error must carry; empty when the text is refused as a whole, before any
    // one value can be blamed.
    const char* path;
    const char* expected;
  } cases[] = {
      {R"({"objects":[{"name":"A","position":[1e400,0,0]}]})", "", "valid JSON"},
      {R"({"objects":[{"name":"A","position":[1e39,0,0]}]})", "/objects/0/position/0", "3.4e38"},
      {behaviour("speed", "-1e308"), "/objects/0/behaviours/0/speed", "3.4e38"},
      {behaviour("count", "4294967297"), "/objects/0/behaviours/0/count", "2147483647"},
      {behaviour("count", "-2147483649"), "/objects/0/behaviours/0/count", "2147483647"},
      {behaviour("on", "4294967297"), "/objects/0/behaviours/0/on", "true or false"},
      {R"({"objects":[{"name":"A","layer":4294967297}]})", "/objects/0/layer", "0..31"},
      {R"({"objects":[{"name":"A","scale":1e39}]})", "/objects/0/scale", "3.4e38"},
      {R"({"objects":[{"name":"A","parts":[{"type":"BoxCollider","size":[1e39,1,1],"walkable":true}]}]})",
       "/objects/0/parts/0/size/0", "3.4e38"},
      {R"({"objects":[{"name":"A","parts":[{"type":"MeshRenderer","color":"#-1-1-1"}]}]})", "/objects/0/parts/0/color",
       "#rrggbb"},
      {R"({"objects":[{"name":"A","parts":[{"type":"MeshRenderer","color":"# 1 2 3"}]}]})", "/objects/0/parts/0/color",
       "#rrggbb"},
      {R"({"settings":{"navigaton":{}},"objects":[]})", "/settings/navigaton", "one of the keys"},
      {R"({"settings":[],"objects":[]})", "/settings", "an object"},
      {R"({"settings":{"render":{"ambient":"#zzzzzz"}},"objects":[]})", "/settings/render/ambient", "#rrggbb"},
      {R"({"settings":{"render":{"images":{"Glow":[4294967297,64]}}},"objects":[]})", "/settings/render/images/Glow/0",
       "pixels"},
      {R"({"settings":{"gravity":[0,-1e39,0]},"objects":[]})", "/settings/gravity/1", "3.4e38"},
      {R"({"settings":{"navigation":{"cellSize":1e9}},"objects":[]})", "/settings/navigation/cellSize", "0.01 to 100"},
      {R"({"settings":{"navigation":{"agentHeight":"tall"}},"objects":[]})", "/settings/navigation/agentHeight", "a number"},
      {R"({"objects":[{"name":"A","children":[{"name":"Arm"}],"parts":[{"type":"AnimController",
          "clips":{"Swing":{"tracks":[{"path":"Arm","euler":[[0,0,0,0]]},{"path":"Amr","euler":[[0,0,0,0]]}]}},
          "states":[{"name":"S","clip":"Swing"}],"initial":"S"}]}]})",
       "/objects/0/parts/0/clips/Swing/tracks/1/path", "names none"},
      {R"({"objects":[{"name":"A","parts":[{"type":"AnimController","parameters":{"speed":1e39}}]}]})",
       "/objects/0/parts/0/parameters/speed", "3.4e38"},
      {R"({"objects":[{"name":"A","behaviours":[{"class":"Numbers","speed":)" + nested(30000) + "}]}]}", "",
       "nested at most"},
      {R"({"objects":[{"name":"A","children":[)" + nested(300) + "]}]}", "", "nested at most"},
  };
  for (const Case& c : cases) {
    // Cut short because the deepest case alone runs to more than 60,000 characters.
    SCOPED_TRACE(c.text.substr(0, 160));
    test::TestWorld w(registerAll);
    test::expectContentError(w, c.text, c.path, c.expected);
  }
}

// The accepting side of the limits: 3.4e38 is just under the largest float, the two counts are the
// ends of a 32-bit int, 31 is the last layer, and a bool also takes 1 and 0.
TEST(ContentLimits, NumbersAtTheEdgesOfTheirTypesStillLoad) {
  test::TestWorld w(registerAll);
  w.loadText(R"({"objects":[{"name":"A","layer":31,"position":[3.4e38,-3.4e38,0],
      "behaviours":[{"class":"Numbers","speed":-3.4e38,"count":-2147483648,"on":1}]},
      {"name":"B","behaviours":[{"class":"Numbers","count":2147483647,"on":0}]}]})");
  auto& a = *w.object("A").behaviour<Numbers>();
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would have a
  // wider type.
  EXPECT_EQ(a.count, -2147483647 - 1);
  EXPECT_EQ(a.speed, -3.4e38f);
  EXPECT_TRUE(a.on);
  EXPECT_EQ(w.object("A").layer(), 31);
  EXPECT_EQ(w.object("B").behaviour<Numbers>()->count, 2147483647);
  EXPECT_FALSE(w.object("B").behaviour<Numbers>()->on);
}

// A content directory that lives as long as the object. Declare it before the TestWorld that reads
// it, so that the world is destroyed first and the files outlast it.
class TempContent {
 public:
  TempContent() {
    std::random_device rd;
    // The process id and a random number keep test runs going on at the same time out of each
    // other's directories.
    root = fs::temp_directory_path() / ("castledrop-content-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    // An ofstream does not create directories, so both must exist before write is called.
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "prefabs");
  }
  ~TempContent() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the whole test run.
    fs::remove_all(root, ec);
  }
  // The file is relative to root. The temporary stream closes at the end of the statement, so the
  // text is on disk when this returns.
  void write(const std::string& file, const std::string& text) const { std::ofstream(root / file) << text; }
  fs::path root;
};

// The tree is only twelve levels deep, far below the nesting limit of 256, so it is the count of
// objects that has to stop it, and while building rather than after.
TEST(ContentLimits, APrefabThatFansOutIsRefusedBeforeItFillsMemory) {
  TempContent content;
  // Each level holds four of the next: 4^11 = 4 million objects.
  for (int level = 0; level < 11; ++level) {
    std::string next = "{\"prefab\":\"p" + std::to_string(level + 1) + "\"}";
    content.write("prefabs/p" + std::to_string(level) + ".json",
                  "{\"name\":\"p\",\"children\":[" + next + "," + next + "," + next + "," + next + "]}");
  }
  // The last level, p10, names p11; without this leaf the chain would end in a missing prefab, a
  // different error.
  content.write("prefabs/p11.json", R"({"name":"leaf"})");
  test::TestWorld w(registerAll, {}, {content.root.string()});
  try {
    w.loadText(R"({"objects":[{"prefab":"p0"}]})", "Broken");
    ADD_FAILURE() << "no error";
  } catch (const eng::ContentError& e) {
    // The place is where the count ran out: inside one of the prefabs.
    EXPECT_NE(e.file().find("prefabs/p"), std::string::npos) << e.what();
    EXPECT_NE(e.jsonPath().find("/children/"), std::string::npos) << e.what();
    EXPECT_NE(e.expected().find("no more than 100000 objects"), std::string::npos) << e.what();
  }
}

TEST(ContentLimits, AChainOfPrefabsPastAnySceneIsAContentErrorNamingTheChain) {
  // Each file is small and shallow; the chain of variants (each an instance of the one before)
  // or of instances nests as deep as it is long, which ran the builder out of stack.
  struct Case {
    const char* name;
    int length;
    // Makes the text of one file from the name of the prefab before it; the lambdas capture
    // nothing, so they convert to a plain function pointer.
    std::string (*link)(const std::string& inner);
    bool builds;
  } cases[] = {
      {"variants, 20,000", 20000, [](const std::string& inner) { return "{\"prefab\":\"" + inner + "\"}"; }, false},
      {"instances as children, 20,000", 20000,
       [](const std::string& inner) { return "{\"name\":\"n\",\"children\":[{\"prefab\":\"" + inner + "\"}]}"; }, false},
      {"variants, 100", 100, [](const std::string& inner) { return "{\"prefab\":\"" + inner + "\"}"; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempContent content;
    content.write("prefabs/v0.json", R"({"name":"leaf"})");
    // File v1 names v0, v2 names v1 and so on, so the scene asks for the highest number and the
    // builder must follow the whole chain down to the leaf.
    for (int i = 1; i <= c.length; ++i) {
      std::string file = "prefabs/v", inner = "v";
      file.append(std::to_string(i)).append(".json");
      inner.append(std::to_string(i - 1));
      content.write(file, c.link(inner));
    }
    test::TestWorld w(registerAll, {}, {content.root.string()});
    std::string scene = R"({"objects":[{"prefab":"v)";
    scene.append(std::to_string(c.length)).append("\"}]}");
    if (c.builds) {
      // An error thrown here fails the test: 100 links are within the limit of 256 and must build.
      w.loadText(scene, "Chain");
      continue;
    }
    try {
      w.loadText(scene, "Chain");
      ADD_FAILURE() << "no error";
    } catch (const eng::ContentError& e) {
      EXPECT_NE(e.file().find("prefabs/v"), std::string::npos) << e.what();
      EXPECT_NE(e.expected().find("nested at most 256 deep"), std::string::npos) << e.what();
      // The chain from the scene's end, and how long it is.
      std::string outermost = "v";
      // For 20,000 links this is "v20000 -> v19999", the two links nearest the scene.
      outermost.append(std::to_string(c.length)).append(" -> v").append(std::to_string(c.length - 1));
      EXPECT_NE(e.expected().find(outermost), std::string::npos) << e.what();
      EXPECT_NE(e.expected().find(" more "), std::string::npos) << e.what();
    }
  }
}

TEST(ContentLimits, ABrokenSceneAskedForDuringPlayIsToldOnTheScreenAndTheSceneStays) {
  TempContent content;
  // The position has two numbers where three are needed, so the file is valid JSON but not a valid
  // scene.
  content.write("scenes/Broken.json", R"({"objects":[{"name":"A","position":[1,2]}]})");
  content.write("scenes/Next.json", R"({"objects":[{"name":"B"}]})");
  for (bool async : {false, true}) {
    SCOPED_TRACE(async ? "loaded behind a panel" : "opened at once");
    test::TestWorld w(registerAll, {}, {content.root.string()});
    w.loadText(R"({"objects":[{"name":"Here"}]})", "Here");
    if (async) {
      auto load = w.runtime->loader().loadSceneAsync("Broken");
      ASSERT_TRUE(load);
      load->allowSceneActivation = true;
    } else {
      // The request is expected to be accepted even for a broken scene; the failure shows only
      // once frames run.
      ASSERT_TRUE(w.runtime->loader().loadScene("Broken"));
    }
    w.run(0.2);
    EXPECT_EQ(w.scene().name(), "Here");
    // Exactly one error: the failed load must not be tried and logged again on each frame.
    EXPECT_EQ(w.log().errorCount(), 1u);
    // An assertion, not an expectation, because the next line reads the first notice.
    ASSERT_EQ(w.runtime->notices().shown().size(), 1u);
    EXPECT_EQ(w.runtime->notices().shown()[0].text, eng::Runtime::kLoadFailedNotice);
    // Once a scene opens, the notice goes.
    ASSERT_TRUE(w.runtime->loader().loadScene("Next"));
    w.run(0.1);
    EXPECT_EQ(w.scene().name(), "Next");
    EXPECT_TRUE(w.runtime->notices().shown().empty());
  }
}

// A layer key must be a number from 0 to 31 and its value a name not yet taken. 99999999999 is
// past an int and 32 is one past the end; a second "Walls" is blamed on the later key, and "UI"
// already belongs to a built-in layer. Text after the closing brace spoils the whole file, so that
// pointer is empty.
TEST(ContentLimits, AProjectFileWithABadLayerNamesTheFileAndTheKey) {
  struct Case {
    const char* text;
    const char* path;
  } cases[] = {
      {R"({"layers":{"eight":"Walls"}})", "/layers/eight"},
      {R"({"layers":{"99999999999":"Walls"}})", "/layers/99999999999"},
      {R"({"layers":{"32":"Walls"}})", "/layers/32"},
      {R"({"layers":{"9":7}})", "/layers/9"},
      {R"({"layers":[]})", "/layers"},
      {R"({"layer":{}})", "/layer"},
      {R"({"layers":{"9":"Walls"}} 1e400)", ""},
      {R"({"layers":{"8":"Walls","9":"Walls"}})", "/layers/9"},
      {R"({"layers":{"9":"UI"}})", "/layers/9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TempContent content;
    content.write("project.json", c.text);
    try {
      eng::Catalogue::scan({content.root});
      ADD_FAILURE() << "no error";
    } catch (const eng::ContentError& e) {
      EXPECT_NE(e.file().find("project.json"), std::string::npos) << e.what();
      EXPECT_EQ(e.jsonPath(), c.path) << e.what();
    }
  }
  // The counterpart to the refusals: a scan that rejected every project file would pass the loop
  // above but not this.
  TempContent good;
  good.write("project.json", R"({"layers":{"9":"Walls"}})");
  EXPECT_EQ(eng::Catalogue::scan({good.root}).layer("Walls"), 9);
}

}  // namespace
