// The scene as JSON: every object depth first with its path, name, tag, named layer, own and
// effective active flag, world position, parts and behaviours, and what its interface parts show.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/content/SceneDump.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "support/TestBehaviours.h"
#include "support/TestWorld.h"

namespace {
using nlohmann::ordered_json;

// The canvas measures 1080 by 1920, as the expected pixels below show, and an element without its
// own anchor, pivot or size is a 100 pixel square about the middle. Order matters: Cover comes
// after Under at the same place, so it lies on top. Close sits where Go does, and leaves Go
// pressable only because its panel starts inactive. Adding, moving or reordering objects changes
// the expected paths and may change which buttons are pressable.
constexpr const char* kScene = R"({"objects": [
  {"name": "Crate", "tag": "Player", "layer": "Water", "position": [1, 2, 3], "scale": 2, "euler": [0, 90, 0],
   "parts": [{"type": "MeshRenderer", "color": "#ff800080"}],
   "children": [{"name": "Lid", "position": [0, 0.5, 0.1]}]},
  {"name": "Counter", "behaviours": [{"class": "PressCounter"}, {"class": "Ticker"}]},
  {"name": "Hud", "layer": "UI", "parts": [{"type": "Canvas"}], "children": [
    {"name": "Title", "parts": [{"type": "UiRect", "anchor": "top", "pos": [0, -100]},
                                {"type": "TextLabel", "text": "Level #1"}]},
    {"name": "Power", "parts": [{"type": "UiRect"}, {"type": "FillImage", "fillAmount": 0.1}]},
    {"name": "Volume", "parts": [{"type": "UiRect"}, {"type": "SliderBar", "value": 0.75}]},
    {"name": "Go", "parts": [{"type": "UiRect", "pos": [0, 300]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Counter", "class": "PressCounter", "op": "pressed"}]}]},
    {"name": "Dim", "parts": [{"type": "UiRect", "pos": [0, -300]}, {"type": "Image"}, {"type": "Button", "interactable": false}]},
    {"name": "Under", "parts": [{"type": "UiRect", "pos": [300, 0]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Cover", "parts": [{"type": "UiRect", "pos": [300, 0], "size": [200, 200]}, {"type": "Image"}]},
    {"name": "Away", "parts": [{"type": "UiRect", "anchor": "left", "pos": [-80, 0]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Shrunk", "scale": 0, "parts": [{"type": "UiRect", "pos": [-300, 0]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Caption", "scale": 2, "parts": [{"type": "UiRect", "anchor": "bottomLeft", "pivot": [0, 0], "pos": [20, 10], "size": [400, 100]},
      {"type": "TextLabel", "text": "Hi", "fontSize": 40, "alignment": "lowerLeft"}]},
    {"name": "Panel", "active": false, "children": [
      {"name": "Close", "parts": [{"type": "UiRect", "pos": [0, 300]}, {"type": "Image"}, {"type": "Button"}]}]}]}]})";

struct Dump : ::testing::Test {
  test::TestWorld w{test::registerTestBehaviours};
  ordered_json dump;
  void SetUp() override {
    // The name given here comes back as the dump's "scene", and the three frames that follow as
    // its "frame".
    w.loadText(kScene, "DumpScene");
    w.frames(3);
    dump = eng::dumpScene(w.scene(), &w.catalogue);
  }
  // The reference points into dump, so look the object up again after dump is assigned anew. A
  // wrong path has to record a failure here: the null value returned contains no key, so a check
  // such as EXPECT_FALSE(object(path).contains("color")) would otherwise pass on a mistyped path.
  const ordered_json& object(const std::string& path) const {
    for (const ordered_json& o : dump["objects"])
      if (o["path"] == path) return o;
    // Static because it is returned by reference and must outlive the call.
    static const ordered_json none;
    ADD_FAILURE() << "no " << path << " in the dump";
    return none;
  }
};

TEST_F(Dump, ListsEveryObjectDepthFirstWithItsPlaceInTheHierarchy) {
  EXPECT_EQ(dump["scene"], "DumpScene");
  EXPECT_EQ(dump["frame"], 3);
  std::vector<std::string> paths;
  for (const ordered_json& o : dump["objects"]) paths.push_back(o["path"]);
  // A parent comes directly before its children, and siblings keep the order of the scene text.
  // Inactive objects are listed too, hence Hud/Panel and the Close inside it.
  EXPECT_EQ(paths, (std::vector<std::string>{"Crate", "Crate/Lid", "Counter", "Hud", "Hud/Title", "Hud/Power",
                                             "Hud/Volume", "Hud/Go", "Hud/Dim", "Hud/Under", "Hud/Cover", "Hud/Away",
                                             "Hud/Shrunk", "Hud/Caption", "Hud/Panel", "Hud/Panel/Close"}));
  const ordered_json& lid = object("Crate/Lid");
  EXPECT_EQ(lid["name"], "Lid");
  EXPECT_EQ(lid["tag"], "Untagged");
  // Lid's own position (0, 0.5, 0.1) is doubled by the crate's scale to (0, 1, 0.2), turned 90
  // degrees about y to (0.2, 1, 0), and added to the crate's (1, 2, 3), which gives (1.2, 3, 3).
  EXPECT_NEAR(lid["position"][0].get<double>(), 1.2, 1e-5) << "the world position, turned and scaled by the parent";
  EXPECT_NEAR(lid["position"][1].get<double>(), 3, 1e-5);
  EXPECT_NEAR(lid["position"][2].get<double>(), 3, 1e-5);
  const ordered_json& crate = object("Crate");
  EXPECT_EQ(crate["tag"], "Player");
  EXPECT_EQ(crate["layer"], "Water");
  EXPECT_EQ(object("Counter")["behaviours"], (ordered_json{"PressCounter", "Ticker"}));
  EXPECT_EQ(object("Hud")["parts"], (ordered_json{"Canvas"}));
}

TEST_F(Dump, GivesEachObjectsWorldAnglesAndTheColourItIsDrawnIn) {
  for (const char* path : {"Crate", "Crate/Lid"}) {
    const ordered_json& euler = object(path)["euler"];
    // Fatal, because the next line indexes the array and must not read past its end.
    ASSERT_EQ(euler.size(), 3u) << path;
    EXPECT_NEAR(euler[1].get<double>(), 90, 1e-3) << path << ": a child turns with its parent";
  }
  EXPECT_NEAR(object("Counter")["euler"][1].get<double>(), 0, 1e-6);
  EXPECT_EQ(object("Crate")["color"], "#ff800080") << "the default look (white) tinted by the renderer";
  EXPECT_FALSE(object("Crate/Lid").contains("color")) << "only what draws has a colour";
}

TEST_F(Dump, ShowsWhatTheInterfaceShows) {
  EXPECT_EQ(object("Hud/Title")["text"], "Level #1");
  EXPECT_EQ(object("Hud/Title")["position"], (ordered_json{540, 1820, 0})) << "the pivot's screen pixel";
  // 0.1f widened to a double is about 0.100000001, which would not equal 0.1 here. The 0.75 of the
  // slider is exact in both types and so cannot show the difference.
  EXPECT_EQ(object("Hud/Power")["fill"], 0.1) << "the float as written, not its double";
  EXPECT_EQ(object("Hud/Volume")["slider"], 0.75);
  EXPECT_FALSE(object("Hud/Go").contains("text"));
  EXPECT_FALSE(object("Hud/Title").contains("button"));
}

TEST_F(Dump, TellsWhichButtonsCanBePressedNow) {
  // Apart from Go, each case fails for one reason of its own, so a false "pressable" points at one
  // rule. The flag "interactable" repeats the button's own setting and stays true for a button
  // that is covered, off the screen, shrunk or hidden.
  struct Case {
    const char* path;
    bool activeSelf, activeInHierarchy, interactable, pressable;
  } cases[] = {
      {"Hud/Go", true, true, true, true},
      {"Hud/Dim", true, true, false, false},
      {"Hud/Under", true, true, true, false},         // a picture above it takes the tap
      {"Hud/Away", true, true, true, false},          // its middle is off the screen
      {"Hud/Shrunk", true, true, true, false},        // drawn at no size (a panel shrunk away)
      {"Hud/Panel/Close", true, false, true, false},  // its panel is hidden
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const ordered_json& o = object(c.path);
    EXPECT_EQ(o["activeSelf"], c.activeSelf);
    EXPECT_EQ(o["activeInHierarchy"], c.activeInHierarchy);
    // Nested pairs that begin with a string make a JSON object, while the flat lists of strings
    // elsewhere make arrays. The comparison takes in the whole value, so a further key under
    // "button" would fail it.
    EXPECT_EQ(o["button"], (ordered_json{{"interactable", c.interactable}, {"pressable", c.pressable}}));
  }
  EXPECT_EQ(object("Hud/Panel")["activeSelf"], false);

  // Shown, the panel's button can be pressed.
  w.object("Hud/Panel").setActive(true);
  w.frame();
  // A dump is a snapshot, so the change shows only in a new one. Close now lies over Go, which
  // comes earlier in the canvas.
  dump = eng::dumpScene(w.scene(), &w.catalogue);
  EXPECT_EQ(object("Hud/Panel/Close")["button"]["pressable"], true);
}

// Where each active element is on the screen (pixels from the bottom-left, as input scripts
// count), and for a text the height it is drawn at and where its letters go.
TEST_F(Dump, TellsWhereEachActiveElementIsAndHowBigItsTextIsDrawn) {
  // The middle of the screen is (540, 960). Go's offset of 300 puts its own middle at (540, 1260),
  // and half of its 100 pixel size taken off each way gives the corner (490, 1210).
  EXPECT_EQ(object("Hud/Go")["screenRect"], (ordered_json{490, 1210, 100, 100}));
  EXPECT_EQ(object("Hud/Title")["screenRect"], (ordered_json{490, 1770, 100, 100}));
  EXPECT_FALSE(object("Hud/Panel/Close").contains("screenRect")) << "only active elements";
  EXPECT_FALSE(object("Crate").contains("screenRect"));
  const ordered_json& caption = object("Hud/Caption");
  // The pivot is the bottom-left corner, so the scale leaves (20, 10) in place and only the size
  // grows, from 400 by 100 to 800 by 200.
  EXPECT_EQ(caption["screenRect"], (ordered_json{20, 10, 800, 200})) << "its scale doubles it from its pivot";
  EXPECT_EQ(caption["fontPx"], 80) << "40 units drawn twice as big";
  ASSERT_TRUE(caption.contains("textRect"));
  const ordered_json& ink = caption["textRect"];
  EXPECT_EQ(ink[0], 20) << "lower left: the letters start at the rect's left";
  // The bottom of the letters is expected at 10 + 6 = 16 pixels. The width is only bounded in the
  // lines below, since it depends on the shapes of the letters.
  EXPECT_NEAR(ink[1].get<double>(), 10 + 0.075 * 80, 1e-3) << "and sit on its bottom, under half a line's leading";
  EXPECT_GT(ink[2].get<double>(), 60);
  EXPECT_LT(ink[2].get<double>(), 200) << "two letters, not the rect's width";
  EXPECT_EQ(ink[3], 80) << "one line, as tall as the font";
  EXPECT_FALSE(object("Hud/Power").contains("fontPx"));
}

TEST_F(Dump, IsWrittenAsOneDocumentWithAnObjectALine) {
  std::ostringstream out;
  eng::writeDump(out, dump);
  const std::string text = out.str();
  EXPECT_EQ(ordered_json::parse(text), dump);
  std::istringstream lines(text);
  std::size_t n = 0;
  for (std::string line; std::getline(lines, line); ++n) {
    // The search text has no space after the colon, so it relies on the compact form writeDump
    // uses. Lines without a path, the head and the end, are passed over.
    const auto first = line.find("\"path\":");
    if (first != std::string::npos) {
      EXPECT_EQ(line.find("\"path\":", first + 1), std::string::npos) << "one object a line: " << line;
    }
  }
  // The scene has 16 objects, so 18 lines are expected.
  EXPECT_EQ(n, dump["objects"].size() + 2) << "the head, an object a line, the end";
}

TEST(DumpWithoutCatalogue, WritesLayersAsNumbers) {
  test::TestWorld w{test::registerTestBehaviours};
  w.loadText(kScene);
  w.frame();
  // Without a catalogue there are no layer names to look up, so Water and UI come out as their
  // numbers, 4 and 5. The same holds for dumpObject, which dumps a single object.
  const ordered_json dump = eng::dumpScene(w.scene());
  EXPECT_EQ(dump["objects"][0]["layer"], 4);
  EXPECT_EQ(eng::dumpObject(w.object("Hud"))["layer"], 5);
}

}  // namespace
