// The dining room through the command line: scripted taps and drags as a player's, and --dump to
// see what stands in the room. A piece let go on green stands there and is there again the next
// time the room opens; let go on red it keeps following; cancelled it leaves nothing; the wheel
// turns it 45 degrees in each frame it moves; a number that matches no piece makes nothing; UNDO
// tapped takes the last piece away; a saved room keeps what this build cannot read; swipes and
// mouse drags turn the view round freely and tilt it only as far as the room shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/DumpQuery.h"
#include "e2e/Saves.h"
#include "e2e/Run.h"

namespace {
using nlohmann::json;

// Screen points of the dining room (0..1 from the bottom-left): the floor on the rug's near side,
// a little beside it, and the fireplace against the left wall.
constexpr const char* kFloor = R"("x":0.55,"y":0.5)";
constexpr const char* kFloorBeside = R"("x":0.58,"y":0.47)";
constexpr const char* kFireplace = R"("x":0.28,"y":0.72)";

const std::string kGreen = "#59e6738c";  // the previews' colours as a dump writes them
const std::string kRed = "#f240338c";

struct Room {
  e2e::TempDir dir;
  e2e::Result result;
  std::string save = dir.file("save.sqlite3");

  // Runs the dining room with these input lines, dumping at each time; the dumps are dump(i).
  void play(const std::vector<std::string>& lines, const std::vector<double>& dumpsAt, double seconds,
            const std::string& scene = "diningRoom", const std::string& binary = e2e::kGame) {
    std::string script;
    for (const std::string& l : lines) script += l + "\n";
    e2e::writeFile(dir.file("input.jsonl"), script);
    std::vector<std::string> args{"--headless", "--scene", scene, "--save", save, "--input", dir.file("input.jsonl"),
                                  "--seconds", std::to_string(seconds), "--report"};
    for (std::size_t i = 0; i < dumpsAt.size(); ++i) {
      args.push_back("--dump");
      args.push_back(dir.file("dump" + std::to_string(i) + ".json") + "@" + std::to_string(dumpsAt[i]));
    }
    result = e2e::run(binary, args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
  }
  json dump(std::size_t i) const { return e2e::readDump(dir.file("dump" + std::to_string(i) + ".json")); }
  json prefs() const { return e2e::lastJsonLine(result.out)["prefs"]; }
};

std::string at(double t, const std::string& rest) { return "{\"t\":" + std::to_string(t) + "," + rest + "}"; }
std::string down(double t, const char* where) { return at(t, std::string(R"("pointer":"down",)") + where); }
std::string move(double t, const char* where) { return at(t, std::string(R"("pointer":"move",)") + where); }
std::string up(double t) { return at(t, R"("pointer":"up")"); }
std::string press(double t, const std::string& name) { return at(t, "\"press\":\"" + name + "\""); }

std::vector<json> active(const json& dump, const std::string& name) {
  std::vector<json> out;
  for (const json& o : e2e::objectsNamed(dump, name))
    if (o["activeInHierarchy"]) out.push_back(o);
  return out;
}

double distance(const json& a, const json& b) {
  double d = 0;
  for (int i = 0; i < 3; ++i) d += std::pow(a[i].get<double>() - b[i].get<double>(), 2);
  return std::sqrt(d);
}

// The colour the preview's first shape is drawn in.
std::string previewColour(const json& dump, const std::string& preview) {
  const json base = e2e::objectAt(dump, preview + "/Base");
  return base.is_null() ? "" : base["color"].get<std::string>();
}

TEST(FurnitureRoom, APieceLetGoOnGreenStandsThereAndTheRoomKeepsIt) {
  Room room;
  room.play({press(1.0, "Furniture3"), down(1.5, kFloor), move(1.7, kFloorBeside), up(2.3)}, {2.0, 2.6}, 2.8);
  const json holding = room.dump(0), after = room.dump(1);
  const auto previews = e2e::objectsNamed(holding, "3_sofaMask(Clone)");
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previewColour(holding, "3_sofaMask(Clone)"), kGreen);
  EXPECT_TRUE(active(holding, "3_sofa(Clone)").empty()) << "the real sofa waits hidden";
  EXPECT_TRUE(e2e::objectAt(holding, "Canvas/Placing")["activeInHierarchy"]) << "the turn and cancel buttons show";

  const auto sofas = active(after, "3_sofa(Clone)");
  ASSERT_EQ(sofas.size(), 1u);
  EXPECT_LT(distance(sofas[0]["position"], previews[0]["position"]), 0.01) << "where the preview stood";
  EXPECT_TRUE(e2e::objectsNamed(after, "3_sofaMask(Clone)").empty());
  EXPECT_FALSE(e2e::objectAt(after, "Canvas/Placing")["activeInHierarchy"]);
  EXPECT_NE(room.prefs()["furniture"]["string"].get<std::string>().find("\"piece\":3"), std::string::npos);

  // The room opens again as it was left.
  room.play({}, {0.5}, 0.6);
  const auto again = active(room.dump(0), "3_sofa(Clone)");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_LT(distance(again[0]["position"], sofas[0]["position"]), 1e-4);
}

TEST(FurnitureRoom, APieceLetGoOnRedStaysAPreviewAndFollowsOn) {
  Room room;
  room.play({press(1.0, "Furniture3"), down(1.5, kFireplace), up(2.0), move(2.4, kFloor)}, {1.9, 2.2, 2.8}, 3.0);
  const json onRed = room.dump(0), released = room.dump(1), moved = room.dump(2);
  EXPECT_EQ(previewColour(onRed, "3_sofaMask(Clone)"), kRed);
  ASSERT_EQ(e2e::objectsNamed(released, "3_sofaMask(Clone)").size(), 1u) << "the release did nothing";
  EXPECT_TRUE(active(released, "3_sofa(Clone)").empty());
  const json before = e2e::objectsNamed(released, "3_sofaMask(Clone)")[0]["position"];
  const json now = e2e::objectsNamed(moved, "3_sofaMask(Clone)")[0]["position"];
  EXPECT_GT(distance(before, now), 1) << "it follows the pointer on";
  EXPECT_EQ(previewColour(moved, "3_sofaMask(Clone)"), kGreen);
  EXPECT_FALSE(room.prefs().contains("furniture")) << "nothing was placed";
}

TEST(FurnitureRoom, ACancelledPieceLeavesNothing) {
  for (const std::string& cancel : {press(2.2, "CancelPiece"), at(2.2, R"("mouse":"right","state":"down",)" + std::string(kFloor))}) {
    SCOPED_TRACE(cancel);
    Room room;
    room.play({press(1.0, "Furniture2"), down(1.5, kFloor), move(1.7, kFloorBeside), cancel}, {2.0, 2.5}, 2.6);
    EXPECT_TRUE(e2e::anyNameHas(room.dump(0), "2_chairMask(Clone)")) << "there was a chair to cancel";
    EXPECT_FALSE(e2e::anyNameHas(room.dump(1), "(Clone)")) << "neither the preview nor the hidden chair";
    EXPECT_FALSE(room.prefs().contains("furniture"));
  }
}

TEST(FurnitureRoom, TheWheelTurnsThePreviewFortyFiveDegreesInEachFrameItMoves) {
  Room room;
  // One notch that a smooth wheel delivers in three parts, on three frames.
  const std::string third = R"("scroll":0.3333)";
  room.play({press(1.0, "Furniture1"), down(1.5, kFloor), at(2.0, third), at(2.1, third), at(2.2, third),
             press(2.5, "TurnLeft"), press(2.7, "TurnLeft")},
            {1.9, 2.05, 2.15, 2.3, 2.6, 2.8}, 2.9);
  const double expected[] = {0, 45, 90, 135, 90, 45};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto preview = e2e::objectsNamed(room.dump(i), "1_tableMask(Clone)");
    ASSERT_EQ(preview.size(), 1u) << i;
    EXPECT_NEAR(preview[0]["euler"][1].get<double>(), expected[i], 1e-3) << "dump " << i;
  }
}

// UNDO pressed as a player presses it: a sofa and then a chair put down, then UNDO tapped on the
// screen (or pressed by name, as scripts do): the chair goes, from the room and from the save, and
// the room opens again with the sofa alone; tapped again, the sofa goes too; tapped while a lamp
// is being placed it takes the chair and leaves the lamp's preview following the finger.
constexpr const char* kUndo = R"("x":0.139,"y":0.828)";  // the UNDO button at the top left
constexpr const char* kFloorFar = R"("x":0.35,"y":0.6)";

struct Undoing {
  const char* name;
  std::vector<std::string> after;  // lines after the two pieces stand (from 4.0 s)
  bool sofaStays;
  bool lampPreview;
};
void PrintTo(const Undoing& u, std::ostream* os) { *os << u.name; }

const Undoing kUndoings[] = {
    {"tapped", {down(4.2, kUndo), up(4.3)}, true, false},
    {"pressed by name", {press(4.2, "UndoPiece")}, true, false},
    {"tapped twice", {down(4.2, kUndo), up(4.3), down(4.6, kUndo), up(4.7)}, false, false},
    {"tapped while a lamp is placed", {press(4.1, "Furniture4"), move(4.15, kFloorFar), down(4.2, kUndo), up(4.3)}, true, true},
};

class UndoButton : public ::testing::TestWithParam<Undoing> {};

TEST_P(UndoButton, TakesAwayThePiecePutDownLast) {
  const Undoing& u = GetParam();
  Room room;
  std::vector<std::string> lines{press(1.0, "Furniture3"), down(1.5, kFloor), move(1.7, kFloorBeside), up(2.2),
                                 press(2.6, "Furniture2"), down(3.0, kFloorFar), move(3.2, R"("x":0.36,"y":0.6)"), up(3.7)};
  lines.insert(lines.end(), u.after.begin(), u.after.end());
  room.play(lines, {4.0, 5.0}, 5.1);
  const json both = room.dump(0), after = room.dump(1);
  ASSERT_EQ(active(both, "3_sofa(Clone)").size(), 1u);
  ASSERT_EQ(active(both, "2_chair(Clone)").size(), 1u) << "two pieces stand before UNDO";
  EXPECT_TRUE(active(after, "2_chair(Clone)").empty());
  EXPECT_EQ(active(after, "3_sofa(Clone)").size(), u.sofaStays ? 1u : 0u);
  EXPECT_EQ(e2e::objectsNamed(after, "4_lampMask(Clone)").size(), u.lampPreview ? 1u : 0u);
  const json saved = json::parse(room.prefs()["furniture"]["string"].get<std::string>());
  ASSERT_EQ(saved.size(), u.sofaStays ? 1u : 0u);
  if (u.sofaStays) {
    EXPECT_EQ(saved[0]["piece"], 3);
  }

  room.play({}, {0.5}, 0.6);
  EXPECT_TRUE(active(room.dump(0), "2_chair(Clone)").empty()) << "the room opens without it";
  EXPECT_EQ(active(room.dump(0), "3_sofa(Clone)").size(), u.sofaStays ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Undo, UndoButton, ::testing::ValuesIn(kUndoings));

// A saved room a person or another build left: every piece this build reads stands in the room,
// what it cannot read or does not know is a warning naming it and stays in the save, through
// the next piece placed (a chair) and the next opening.
struct SavedRoom {
  const char* name;
  const char* sql;                 // what the save holds under "furniture"
  std::vector<std::string> stand;  // the pieces that stand when the room opens
  std::vector<std::string> warns;  // texts of a warning
  std::vector<std::string> kept;   // entries (JSON) still in the save after the chair was placed
};
void PrintTo(const SavedRoom& r, std::ostream* os) { *os << r.name; }

const char* kSofa = R"({"piece":3,"at":[-1.5,0.01,2],"euler":[0,45,0]})";
const char* kTable = R"({"piece":1,"at":[-2.5,0.01,-2],"euler":[0,0,0]})";

const SavedRoom kSavedRooms[] = {
    {"one bad entry among good ones",
     R"(INSERT OR REPLACE INTO prefs VALUES('furniture', 'string', '[{"piece":3,"at":[-1.5,0.01,2],"euler":[0,45,0]},{"piece":"sofa"},{"piece":1,"at":[-2.5,0.01,-2],"euler":[0,0,0]}]'))",
     {"3_sofa(Clone)", "1_table(Clone)"},
     {R"(entry 2 of the saved room under "furniture" ({"piece":"sofa"}))"},
     {kSofa, R"({"piece":"sofa"})", kTable}},
    {"a piece this build does not know",
     R"(INSERT OR REPLACE INTO prefs VALUES('furniture', 'string', '[{"piece":42,"at":[0,0.01,0],"euler":[0,0,0]},{"piece":3,"at":[-1.5,0.01,2],"euler":[0,45,0]}]'))",
     {"3_sofa(Clone)"},
     {"piece 42", "this room has no piece of that number"},
     {R"({"piece":42,"at":[0,0.01,0],"euler":[0,0,0]})", kSofa}},
    {"what a piece says beyond its place",
     R"(INSERT OR REPLACE INTO prefs VALUES('furniture', 'string', '[{"piece":3,"at":[-1.5,0.01,2],"euler":[0,45,0],"colour":"blue"}]'))",
     {"3_sofa(Clone)"},
     {},
     {R"({"piece":3,"at":[-1.5,0.01,2],"euler":[0,45,0],"colour":"blue"})"}},
    {"a row of the type float", R"(INSERT OR REPLACE INTO prefs VALUES('furniture', 'float', 3.5))", {},
     {R"(the saved room under "furniture" is a float (3.5))"}, {"3.5"}},
    {"a text that is no list", R"(INSERT OR REPLACE INTO prefs VALUES('furniture', 'string', 'my room'))", {},
     {R"(the saved room under "furniture" is not a list of pieces)"}, {R"("my room")"}},
};

class ASavedRoom : public ::testing::TestWithParam<SavedRoom> {};

TEST_P(ASavedRoom, KeepsEveryGoodPieceAndWhatThisBuildCannotRead) {
  const SavedRoom& c = GetParam();
  Room room;
  ASSERT_EQ(e2e::run(e2e::kGame, {"--headless", "--save", room.save, "--seconds", "0"}).exitCode, 0);
  ASSERT_EQ(e2e::editSave(room.save, c.sql), "");
  room.play({press(1.0, "Furniture2"), down(1.5, kFloor), move(1.7, kFloorBeside), up(2.3)}, {0.5, 2.6}, 2.8);
  for (const std::string& piece : {std::string("3_sofa(Clone)"), std::string("1_table(Clone)")}) {
    const bool stands = std::find(c.stand.begin(), c.stand.end(), piece) != c.stand.end();
    EXPECT_EQ(active(room.dump(0), piece).size(), stands ? 1u : 0u) << piece;
  }
  for (const std::string& w : c.warns) EXPECT_NE(room.result.err.find(w), std::string::npos) << w << " in:\n" << room.result.err;
  if (c.warns.empty()) {
    EXPECT_EQ(room.result.err.find("furniture"), std::string::npos) << room.result.err;
  }
  EXPECT_EQ(active(room.dump(1), "2_chair(Clone)").size(), 1u) << "the chair was placed";

  // The save after the chair: what was kept, in its place, then the chair.
  const json saved = json::parse(room.prefs()["furniture"]["string"].get<std::string>());
  ASSERT_TRUE(saved.is_array());
  ASSERT_EQ(saved.size(), c.kept.size() + 1);
  for (std::size_t i = 0; i < c.kept.size(); ++i) EXPECT_EQ(saved[i], json::parse(c.kept[i])) << i;
  EXPECT_EQ(saved.back()["piece"], 2);

  // And the room opens again with every good piece and the chair.
  room.play({}, {0.5}, 0.6);
  EXPECT_EQ(active(room.dump(0), "2_chair(Clone)").size(), 1u);
  for (const std::string& piece : c.stand) EXPECT_EQ(active(room.dump(0), piece).size(), 1u) << piece;
}

INSTANTIATE_TEST_SUITE_P(Saves, ASavedRoom, ::testing::ValuesIn(kSavedRooms));

// A finger's swipe from (x, y) by (dx, dy) pixels of the 1080 x 1920 screen, in ten moves a
// twentieth of a second apart, starting at t; and the same drag with the mouse.
std::vector<std::string> swipe(double t, double x, double y, double dx, double dy) {
  auto touch = [](double at, const char* phase, double px, double py, double ddx, double ddy) {
    return json{{"t", at}, {"touches", {{{"id", 0}, {"phase", phase}, {"x", px}, {"y", py}, {"dx", ddx}, {"dy", ddy}}}}}.dump();
  };
  std::vector<std::string> out{touch(t, "began", x, y, 0, 0)};
  const double sx = dx / 1080 / 10, sy = dy / 1920 / 10;
  for (int i = 1; i <= 10; ++i) out.push_back(touch(t + 0.05 * i, "moved", x + sx * i, y + sy * i, sx, sy));
  out.push_back(touch(t + 0.55, "ended", x + sx * 10, y + sy * 10, 0, 0));
  return out;
}
std::vector<std::string> mouseDrag(double t, double x, double y, double dx, double dy) {
  auto pointer = [](double at, const char* what, double px, double py) {
    return json{{"t", at}, {"pointer", what}, {"x", px}, {"y", py}}.dump();
  };
  std::vector<std::string> out{pointer(t, "down", x, y)};
  for (int i = 1; i <= 10; ++i) out.push_back(pointer(t + 0.05 * i, "move", x + dx / 1080 * i / 10, y + dy / 1920 * i / 10));
  out.push_back(json{{"t", t + 0.55}, {"pointer", "up"}}.dump());
  return out;
}
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The difference of two angles in degrees, -180..180.
double turn(double from, double to) { return std::remainder(to - from, 360.0); }

struct ViewSwipe {
  const char* name;
  std::vector<std::string> lines;
  double tilt;  // the view's x angle after it (the room's opens at 0, turned -38 about y)
  double yaw;   // its y angle after it
};
void PrintTo(const ViewSwipe& s, std::ostream* os) { *os << s.name; }

// The view tilts at most 25 degrees either way (0.12 degrees a pixel: 208 pixels of swipe); a swipe
// past the end goes no further, and one back turns back at once.
const ViewSwipe kViewSwipes[] = {
    {"40 % of the screen down and back", swipe(0.5, 0.5, 0.7, 0, -768) + swipe(1.3, 0.5, 0.3, 0, 768), -25, -38},
    {"40 % down and back, then a little down", swipe(0.5, 0.5, 0.7, 0, -768) + swipe(1.3, 0.5, 0.3, 0, 768) + swipe(1.9, 0.5, 0.6, 0, -208), 0, -38},
    {"70 % down tips it only as far as the room shows", swipe(0.5, 0.5, 0.85, 0, -1344), 25, -38},
    {"70 % up", swipe(0.5, 0.5, 0.3, 0, 1344), -25, -38},
    {"down past the end, then a little up", swipe(0.5, 0.5, 0.85, 0, -1344) + swipe(1.3, 0.5, 0.3, 0, 100), 13, -38},
    {"round three times the screen's width", swipe(0.5, 0.1, 0.6, 3240, 0), 0, -38 + 388.8},
    {"a mouse drag turns it as a finger does", mouseDrag(0.5, 0.3, 0.6, 300, 0), 0, -38 + 36},
    {"a mouse drag down tilts it", mouseDrag(0.5, 0.5, 0.7, 0, -100), 12, -38},
    {"a drag that starts on the furniture menu is the menu's", mouseDrag(0.5, 0.139, 0.219, 300, 200), 0, -38},
    {"a finger on the furniture menu too", swipe(0.5, 0.139, 0.219, 300, 200), 0, -38},
};

class TheView : public ::testing::TestWithParam<ViewSwipe> {};

TEST_P(TheView, ASwipeTurnsItRoundFreelyAndTiltsItWithinTheRoom) {
  const ViewSwipe& s = GetParam();
  Room room;
  room.play(s.lines, {2.6}, 2.7);
  const json view = e2e::objectAt(room.dump(0), "View");
  ASSERT_FALSE(view.is_null());
  EXPECT_NEAR(turn(0, view["euler"][0].get<double>()), s.tilt, 0.05);
  EXPECT_NEAR(turn(s.yaw, view["euler"][1].get<double>()), 0, 0.05);
  EXPECT_NEAR(turn(0, view["euler"][2].get<double>()), 0, 0.05) << "never tipped over";
  EXPECT_FALSE(room.prefs().contains("furniture")) << "nothing placed on the way";
}

INSTANTIATE_TEST_SUITE_P(Swipes, TheView, ::testing::ValuesIn(kViewSwipes));

TEST(FurnitureRoom, ANumberThatMatchesNoPieceMakesNoCopyAndLeavesTheSwipeFree) {
  struct Case {
    const char* button;
    bool makes;
  } cases[] = {{"Furniture9", false}, {"Furniture2", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Room room;
    room.play({press(1.0, c.button)}, {1.5}, 1.6, "FurnitureFixture", e2e::kTestHost);
    EXPECT_EQ(e2e::anyNameHas(room.dump(0), "(Clone)"), c.makes);
    EXPECT_EQ(room.prefs().contains("touchnum"), c.makes);
  }
}

}  // namespace
